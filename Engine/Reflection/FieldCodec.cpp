/*
 * Reads numbers, float groups and whole records from JSON with type and range checks, and writes
 * records back. Each of these readers is one template behind two overloads, for a file view and
 * for in-memory Json, so both obey the same rules. Records are read and written by walking a field
 * table in which each field brings its own read and write functions. Problems are logged through
 * the context.
 */
#include "Engine/Reflection/FieldCodec.h"

#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cmath>

namespace Engine::Detail {
namespace {

template <JsonValue J>
bool ReadIntegerOf(const J& j, int64_t lo, int64_t hi, int64_t& out, ReadContext& ctx)
{
    // Any float form is refused, so 3.0 is an error too and nothing is rounded silently.
    if (j.is_number_float()) {
        ctx.Error(fmt::format("expected integer, got {}", j.dump()));
        return false;
    }
    if (!ExpectType(j, j.is_number_integer(), "integer", ctx))
        return false;
    // Large unsigned values are caught before the signed conversion: 18446744073709551615 would
    // turn into -1 and could pass the check below. This relies on hi not being negative.
    if (j.is_number_unsigned() && j.template get<uint64_t>() > static_cast<uint64_t>(hi)) {
        ctx.Error(fmt::format("{} is out of range [{}, {}]", j.dump(), lo, hi));
        return false;
    }
    const int64_t v = j.template get<int64_t>();
    if (v < lo || v > hi) {
        ctx.Error(fmt::format("{} is out of range [{}, {}]", v, lo, hi));
        return false;
    }
    out = v;
    return true;
}

template <JsonValue J>
bool ReadFloatOf(const J& j, float& out, ReadContext& ctx)
{
    if (!ExpectType(j, j.is_number(), "number", ctx))
        return false;
    const double d = j.template get<double>();
    // The test comes before the cast because converting a double beyond float's range is
    // undefined; 1e39 is refused, while 0.1 is just rounded.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Error(fmt::format("{} is out of range for a float", j.dump()));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

template <JsonValue J>
bool ReadFloatsOf(const J& j, float* out, size_t minCount, size_t maxCount, const char* what, ReadContext& ctx)
{
    const size_t count = j.is_array() ? j.size() : 0;
    if (!j.is_array() || count < minCount || count > maxCount) {
        ctx.Error(fmt::format("expected {}, got {}", what,
                              j.is_array() ? fmt::format("array of {}", count) : std::string(JsonTypeName(j))));
        return false;
    }
    // Room for four, so maxCount must not exceed 4. Elements are gathered here first, so a bad
    // third number leaves out untouched.
    float values[4];
    size_t i = 0;
    for (const auto& element : j) {
        ReadContext::Scope scope(ctx, i);
        if (!ReadFloatOf(element, values[i], ctx))
            return false;
        ++i;
    }
    // Only the elements given are copied: for a colour of three numbers the caller's preset alpha
    // in out[3] survives.
    for (i = 0; i < count; ++i)
        out[i] = values[i];
    return true;
}

// Fields missing from the object keep their present value. A bad or unknown field does not stop
// the rest from being read, so true means only that the value was an object.
template <JsonValue J>
bool ReadRecordOf(const J& j, void* record, const std::vector<FieldInfo>& fields, ReadContext& ctx)
{
    if (!ExpectType(j, j.is_object(), "object", ctx))
        return false;
    if constexpr (std::is_same_v<J, JsonView>) {
        if (j.HasRepeatedKeys())
            return ReadRecordOf(j.ToJson(), record, fields, ctx);
    }
    for (const auto& [key, value] : j.items()) {
        const FieldInfo* field = nullptr;
        for (const FieldInfo& f : fields)
            if (f.name == key)
                field = &f;
        ReadContext::Scope scope(ctx, key);
        if (!field) {
            ctx.Error(fmt::format("unknown field '{}'", key));
            continue;
        }
        if constexpr (std::is_same_v<J, JsonView>) {
            if (field->readView) {
                field->readView(record, value, ctx);
                continue;
            }
            field->read(record, value.ToJson(), ctx);
        } else {
            field->read(record, value, ctx);
        }
    }
    return true;
}

} // namespace

bool ReadInteger(const Json& j, int64_t lo, int64_t hi, int64_t& out, ReadContext& ctx)
{
    return ReadIntegerOf(j, lo, hi, out, ctx);
}
bool ReadInteger(const JsonView& j, int64_t lo, int64_t hi, int64_t& out, ReadContext& ctx)
{
    return ReadIntegerOf(j, lo, hi, out, ctx);
}
bool ReadFloat(const Json& j, float& out, ReadContext& ctx) { return ReadFloatOf(j, out, ctx); }
bool ReadFloat(const JsonView& j, float& out, ReadContext& ctx) { return ReadFloatOf(j, out, ctx); }
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what, ReadContext& ctx)
{
    return ReadFloatsOf(j, out, minCount, maxCount, what, ctx);
}
bool ReadFloats(const JsonView& j, float* out, size_t minCount, size_t maxCount, const char* what, ReadContext& ctx)
{
    return ReadFloatsOf(j, out, minCount, maxCount, what, ctx);
}
bool ReadRecord(const Json& j, void* record, const std::vector<FieldInfo>& fields, ReadContext& ctx)
{
    return ReadRecordOf(j, record, fields, ctx);
}
bool ReadRecord(const JsonView& j, void* record, const std::vector<FieldInfo>& fields, ReadContext& ctx)
{
    return ReadRecordOf(j, record, fields, ctx);
}

Json WriteFloats(const float* values, size_t count)
{
    Json out = Json::array();
    for (size_t i = 0; i < count; ++i)
        out.push_back(FloatToJson(values[i]));
    return out;
}

bool ReadEnumNameText(std::string_view name, const std::type_info& type, int64_t& out, ReadContext& ctx)
{
    if (ctx.registry().FindEnumValue(type, name, out))
        return true;
    ctx.Error(fmt::format("unknown enum value name '{}'", name));
    return false;
}

Json WriteRecord(const void* record, const std::vector<FieldInfo>& fields, WriteContext& ctx, const void* defaults)
{
    Json out = Json::object();
    for (const FieldInfo& f : fields) {
        // Read-only fields are still accepted by ReadRecord; they are just not saved.
        if (f.readOnly)
            continue;
        Json value = f.write(record, ctx);
        if (defaults) {
            // Comparing the written JSON needs no equality operator on the field type. The
            // defaults go through a context of their own, so the quiet flag does not stick to ctx.
            WriteContext quiet(ctx.file(), ctx.registry());
            quiet.SetQuiet(true);
            if (f.write(defaults, quiet) == value)
                continue;
        }
        out[f.name] = std::move(value);
    }
    return out;
}

} // namespace Engine::Detail

namespace Engine {

bool FieldCodec<JsonObjectText>::Read(const Json& j, JsonObjectText& v, ReadContext& ctx)
{
    if (j.is_object()) {
        // No settings has one stored form, empty text, whether the file gives an empty object, a
        // string holding one or an empty string.
        v.text = j.empty() ? std::string() : j.dump();
        return true;
    }
    if (!Detail::ExpectType(j, j.is_string(), "object", ctx))
        return false;
    const std::string& text = j.get_ref<const std::string&>();
    if (text.empty()) {
        v.text.clear();
        return true;
    }
    // The false argument turns parse exceptions off; bad text comes back as a discarded value and
    // is logged.
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        ctx.Error("expected the text of a JSON object");
        return false;
    }
    v.text = parsed.empty() ? std::string() : parsed.dump();
    return true;
}

Json FieldCodec<JsonObjectText>::Write(const JsonObjectText& v, WriteContext&)
{
    if (v.text.empty())
        return Json::object();
    // Text set by code may not have passed through Read, so anything that does not parse to an
    // object is written as an empty object.
    const Json parsed = Json::parse(v.text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

} // namespace Engine
