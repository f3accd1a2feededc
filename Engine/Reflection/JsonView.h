#pragma once
// The read-only JSON value that scene, template and asset files are read through: a view into a
// parsed document that copies nothing, so a large file costs one parse and no tree of nodes.
// Its interface follows the subset of Engine::Json the field readers use, so one reader template
// serves both (embedded settings and hand-made values still arrive as Engine::Json).

#include "Engine/Reflection/Json.h"

#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class JsonViewMembers;

class JsonView {
public:
    JsonView() = default;
    explicit JsonView(simdjson::dom::element element) : m_element(element) {}

    bool is_null() const { return kind() == Kind::NULL_VALUE; }
    bool is_boolean() const { return kind() == Kind::BOOL; }
    bool is_number_integer() const { return kind() == Kind::INT64 || kind() == Kind::UINT64; }
    /// Non-negative integers count as unsigned, as for Engine::Json.
    bool is_number_unsigned() const
    {
        return kind() == Kind::UINT64 || (kind() == Kind::INT64 && int64_t(m_element.get_int64().value_unsafe()) >= 0);
    }
    bool is_number_float() const { return kind() == Kind::DOUBLE; }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    bool is_string() const { return kind() == Kind::STRING; }
    bool is_array() const { return kind() == Kind::ARRAY; }
    bool is_object() const { return kind() == Kind::OBJECT; }
    bool is_structured() const { return is_array() || is_object(); }

    /// Elements of an array or members of an object (0 for anything else).
    size_t size() const;
    bool empty() const { return size() == 0; }

    /// The value as T (bool, int64_t, uint64_t, double, std::string); numbers convert between
    /// their kinds. Only for a value of a matching kind.
    template <class T>
    T get() const;
    std::string_view string() const { return m_element.get_string().value_unsafe(); }

    /// The value as Engine::Json (for readers without a direct path, and for messages).
    Json ToJson() const;
    /// Compact text, as Engine::Json writes it.
    std::string dump() const { return ToJson().dump(-1, ' ', false, Json::error_handler_t::replace); }

    /// Elements of an array (range-for); only for an array.
    class ElementIterator {
    public:
        explicit ElementIterator(simdjson::dom::array::iterator it) : m_it(it) {}
        JsonView operator*() const { return JsonView(*m_it); }
        ElementIterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const ElementIterator& other) const { return m_it != other.m_it; }
        bool operator==(const ElementIterator& other) const { return !(m_it != other.m_it); }

    private:
        simdjson::dom::array::iterator m_it;
    };
    ElementIterator begin() const { return ElementIterator(array().begin()); }
    ElementIterator end() const { return ElementIterator(array().end()); }

    /// Members of an object, in file order: `for (const auto& [key, value] : view.items())`.
    /// Only for an object.
    JsonViewMembers items() const;

    /// The value of the member named `key`, the last one when a file repeats it, as Engine::Json
    /// keeps it (none when this is not an object or has no such member).
    std::optional<JsonView> find(std::string_view key) const;
    /// Whether an object names a member twice (readers then go through ToJson, which keeps the
    /// last value in the place of the first, as Engine::Json parses it).
    bool HasRepeatedKeys() const;

private:
    using Kind = simdjson::dom::element_type;
    Kind kind() const { return m_element.type(); }
    simdjson::dom::array array() const { return m_element.get_array().value_unsafe(); }

    simdjson::dom::element m_element;
};

struct JsonViewMember {
    std::string_view key;
    JsonView value;
};

class JsonViewMemberIterator {
public:
    explicit JsonViewMemberIterator(simdjson::dom::object::iterator it) : m_it(it) {}
    JsonViewMember operator*() const { return {m_it.key(), JsonView(m_it.value())}; }
    JsonViewMemberIterator& operator++()
    {
        ++m_it;
        return *this;
    }
    bool operator!=(const JsonViewMemberIterator& other) const { return m_it != other.m_it; }
    bool operator==(const JsonViewMemberIterator& other) const { return !(m_it != other.m_it); }

private:
    simdjson::dom::object::iterator m_it;
};

class JsonViewMembers {
public:
    explicit JsonViewMembers(simdjson::dom::object object) : m_object(object) {}
    JsonViewMemberIterator begin() const { return JsonViewMemberIterator(m_object.begin()); }
    JsonViewMemberIterator end() const { return JsonViewMemberIterator(m_object.end()); }

private:
    simdjson::dom::object m_object;
};

inline JsonViewMembers JsonView::items() const { return JsonViewMembers(m_element.get_object().value_unsafe()); }

template <>
inline bool JsonView::get<bool>() const
{
    return m_element.get_bool().value_unsafe();
}
template <>
inline int64_t JsonView::get<int64_t>() const
{
    switch (kind()) {
    case Kind::INT64:
        return m_element.get_int64().value_unsafe();
    case Kind::UINT64:
        return static_cast<int64_t>(m_element.get_uint64().value_unsafe());
    default:
        return static_cast<int64_t>(m_element.get_double().value_unsafe());
    }
}
template <>
inline uint64_t JsonView::get<uint64_t>() const
{
    switch (kind()) {
    case Kind::INT64:
        return static_cast<uint64_t>(m_element.get_int64().value_unsafe());
    case Kind::UINT64:
        return m_element.get_uint64().value_unsafe();
    default:
        return static_cast<uint64_t>(m_element.get_double().value_unsafe());
    }
}
template <>
inline double JsonView::get<double>() const
{
    switch (kind()) {
    case Kind::INT64:
        return static_cast<double>(m_element.get_int64().value_unsafe());
    case Kind::UINT64:
        return static_cast<double>(m_element.get_uint64().value_unsafe());
    default:
        return m_element.get_double().value_unsafe();
    }
}
template <>
inline std::string JsonView::get<std::string>() const
{
    return std::string(string());
}

/// "null", "boolean", "number", "string", "array" or "object", as for Engine::Json.
const char* JsonTypeName(const JsonView& value);

/// A parsed document that owns the memory its views point into.
class JsonDocument {
public:
    enum class Status {
        Ok,
        Deep, ///< nested deeper than the limit given
        NotParsed, ///< not JSON this parser takes (the caller says why, with line and column)
    };

    /// Parses `text`, refusing documents nested deeper than `maxDepth` (a scalar at the top is
    /// depth 1, each array or object around it adds one).
    static Status Parse(std::string_view text, size_t maxDepth, std::optional<JsonDocument>& out);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonView root() const { return m_root; }

private:
    JsonDocument() = default;
    std::unique_ptr<simdjson::dom::document> m_document;
    JsonView m_root;
};

/// Finds a member by name, for readers written once for both value kinds.
inline std::optional<JsonView> FindMember(const JsonView& object, std::string_view key) { return object.find(key); }
inline const Json* FindMember(const Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace Engine
