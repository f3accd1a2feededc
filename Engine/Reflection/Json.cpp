/*
 * Lays JSON values out as text and prepares floats so that they print short. Append walks a value
 * recursively and adds to one string shared by all levels; IsInline decides which values may share
 * a line, and AppendInline writes those. Strings and scalars go through the library's own dump, so
 * escaping is left to it.
 */
#include "Engine/Reflection/Json.h"

#include <charconv>
#include <cmath>

namespace Engine {

const char* JsonTypeName(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "number";
    case Json::value_t::string:
        return "string";
    case Json::value_t::array:
        return "array";
    case Json::value_t::object:
        return "object";
    default:
        return "binary";
    }
}

Json FloatToJson(float value)
{
    if (!std::isfinite(value))
        return nullptr; // JSON has no infinities; reading back reports the null
    // Widening directly would print 0.1f as 0.10000000149011612. Going through the shortest float
    // text, "0.1", gives the double 0.1, which prints as 0.1. The longest such text is well under
    // 32 characters.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

namespace {

// Plain values and references ({"ref": 3}, {"asset": "path"}) stay on one line.
bool IsInline(const Json& value)
{
    if (!value.is_structured())
        return true;
    // The size test must come before begin() is dereferenced, since an empty object has no first
    // member.
    return value.is_object() && value.size() == 1 && !value.begin().value().is_structured() &&
           (value.begin().key() == "ref" || value.begin().key() == "asset");
}

// An object must have passed IsInline: only its first member is written.
void AppendInline(std::string& out, const Json& value)
{
    if (value.is_object()) {
        out += "{";
        // Wrapping the key in a Json value quotes and escapes it. With `replace`, invalid UTF-8
        // becomes U+FFFD instead of making dump throw.
        out += Json(value.begin().key()).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ": ";
        out += value.begin().value().dump(-1, ' ', false, Json::error_handler_t::replace);
        out += "}";
        return;
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(std::string& out, const Json& value, int indent)
{
    const std::string pad(static_cast<size_t>(indent) * 2, ' ');
    const std::string innerPad(static_cast<size_t>(indent + 1) * 2, ' ');
    // Tested before the general object branch, which would spread a reference over three lines.
    if (value.is_object() && value.size() == 1 && IsInline(value)) {
        AppendInline(out, value);
        return;
    }
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ",\n";
            first = false;
            out += innerPad;
            out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
            out += ": ";
            Append(out, it.value(), indent + 1);
        }
        out += "\n" + pad + "}";
        return;
    }
    if (value.is_array()) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        // One nested element breaks the whole array: [[1, 2], [3, 4]] puts each pair on its own
        // line, while each pair stays inline.
        bool plain = true;
        for (const Json& element : value)
            plain = plain && IsInline(element);
        if (plain) {
            out += "[";
            for (size_t i = 0; i < value.size(); ++i) {
                if (i)
                    out += ", ";
                AppendInline(out, value[i]);
            }
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            if (i)
                out += ",\n";
            out += innerPad;
            Append(out, value[i], indent + 1);
        }
        out += "\n" + pad + "]";
        return;
    }
    // Only scalars get this far.
    AppendInline(out, value);
}

} // namespace

std::string FormatJson(const Json& value)
{
    std::string out;
    Append(out, value, 0);
    out += '\n';
    return out;
}

} // namespace Engine
