/*
 * Tracks where a reader is inside one file, reports errors with that position, and resolves
 * reference values to objects. Nested Scope objects push and pop the segments of the path, and
 * each error renders the path as it stands at that moment. Resolving a reference goes through the
 * local or the asset lookup, which have to be set beforehand for the matching form to succeed.
 */
#include "Engine/Reflection/ReadContext.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Engine {

ReadContext::ReadContext(std::string file, const TypeRegistry& registry) : m_file(std::move(file)), m_registry(registry)
{}

// Builds a JSON pointer: the segments "objects", 3 and "a/b" give "/objects/3/a~1b". Escaping
// keeps a slash inside a key apart from a separator.
std::string ReadContext::Path() const
{
    std::string out;
    for (const Segment& s : m_path) {
        out += '/';
        if (s.isIndex) {
            out += std::to_string(s.index);
            continue;
        }
        for (char c : s.key) { // JSON pointer escapes
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out += c;
        }
    }
    return out;
}

void ReadContext::Error(std::string_view message)
{
    ++m_errors;
    const std::string path = Path();
    Log::Error(fmt::format("{}: {}: {}", m_file, path.empty() ? "/" : path, message));
}

void ReadContext::ErrorAt(std::string_view key, std::string_view message)
{
    // The scope must exist before the call, because Error renders the path at once; it is popped
    // again on return.
    Scope scope(*this, key);
    Error(message);
}

ReadContext::Scope::Scope(ReadContext& ctx, std::string_view key) : m_ctx(ctx)
{
    // Only a view of the key is stored, with no copy of its text.
    ctx.m_path.push_back({key, 0, false});
}
ReadContext::Scope::Scope(ReadContext& ctx, size_t index) : m_ctx(ctx) { ctx.m_path.push_back({{}, index, true}); }
// Pops whatever segment is last, so scopes have to end in the reverse order of their creation, as
// nested locals do.
ReadContext::Scope::~Scope() { m_ctx.m_path.pop_back(); }

std::string ReadContext::NameOf(const std::type_info& type) const
{
    if (const TypeInfo* info = m_registry.Find(type))
        return info->fullName();
    return "object";
}

std::string ReadContext::NameOf(const Object& object) const
{
    if (const TypeInfo* info = m_registry.TypeOf(object))
        return info->fullName();
    return "object";
}

template <class J>
bool ReadContext::ReadReferenceOf(const J& value, Object*& target, const std::function<bool(Object*)>& accepts,
                                  const std::type_info& expected)
{
    // Cleared first, so every failing return leaves the target null; a null value also ends here,
    // but counts as success.
    target = nullptr;
    if (value.is_null())
        return true;
    // The type is std::optional<JsonView> for views and const Json* for Json. Both start empty,
    // test as a condition and dereference alike, which lets one body serve the two.
    decltype(FindMember(value, "ref")) ref{}, asset{};
    // Exactly one member is required: {"ref":1,"asset":"x"} leaves both empty and is reported
    // below as "another object".
    if (value.is_object() && value.size() == 1) {
        ref = FindMember(value, "ref");
        asset = FindMember(value, "asset");
    }
    if (!ref && !asset) {
        Error(fmt::format("expected reference (null, {{\"ref\": id}} or {{\"asset\": \"path\"}}), got {}",
                          value.is_object() ? std::string("another object") : std::string(JsonTypeName(value))));
        return false;
    }
    if (ref) {
        Scope scope(*this, "ref");
        if (!ref->is_number_integer()) {
            Error(fmt::format("expected integer id, got {}", JsonTypeName(*ref)));
            return false;
        }
        const int64_t id = ref->template get<int64_t>();
        Object* found = m_local ? m_local(id) : nullptr;
        if (!found) {
            Error(fmt::format("dangling reference: no object with id {} in this file", id));
            return false;
        }
        // The id lookup knows nothing of the wanted type, so the kind is checked here, before the
        // target is set.
        if (!accepts(found)) {
            Error(fmt::format("reference of the wrong kind: id {} is a {}, expected {}", id, NameOf(*found),
                              NameOf(expected)));
            return false;
        }
        target = found;
        return true;
    }
    Scope scope(*this, "asset");
    if (!asset->is_string()) {
        Error(fmt::format("expected resource path string, got {}", JsonTypeName(*asset)));
        return false;
    }
    if (!m_assets) {
        Error("asset references are not available here");
        return false;
    }
    const std::string path = asset->template get<std::string>();
    std::string why;
    // Here the kind check is handed to the lookup, which fills `why` on failure; the result is not
    // tested against `accepts` again.
    Object* found = m_assets(path, accepts, why);
    if (!found) {
        Error(fmt::format("asset '{}' (expected {}): {}", path, NameOf(expected), why));
        return false;
    }
    target = found;
    return true;
}

bool ReadContext::ReadReference(const Json& value, Object*& target, const std::function<bool(Object*)>& accepts,
                                const std::type_info& expected)
{
    return ReadReferenceOf(value, target, accepts, expected);
}

bool ReadContext::ReadReference(const JsonView& value, Object*& target, const std::function<bool(Object*)>& accepts,
                                const std::type_info& expected)
{
    return ReadReferenceOf(value, target, accepts, expected);
}

} // namespace Engine
