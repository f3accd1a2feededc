#include "Engine/Reflection/JsonView.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// A view must never turn into an Engine::Json silently: a reader taking only Engine::Json would
// then be chosen over its direct path and every value would be copied.
static_assert(!std::is_convertible_v<JsonView, Json>);

size_t JsonView::size() const
{
    // The tape keeps a count that saturates at 2^24 - 1; only then are the entries counted.
    constexpr size_t kSaturated = 0xFFFFFF;
    if (is_array()) {
        const simdjson::dom::array a = array();
        const size_t count = a.size();
        if (count < kSaturated)
            return count;
        size_t counted = 0;
        for (auto it = a.begin(); it != a.end(); ++it)
            ++counted;
        return counted;
    }
    if (is_object()) {
        const simdjson::dom::object o = m_element.get_object().value_unsafe();
        size_t count = o.size();
        if (count >= kSaturated) {
            count = 0;
            for (auto it = o.begin(); it != o.end(); ++it)
                ++count;
        }
        return count;
    }
    return 0;
}

std::optional<JsonView> JsonView::find(std::string_view key) const
{
    if (!is_object())
        return std::nullopt;
    const simdjson::dom::object o = m_element.get_object().value_unsafe();
    std::optional<JsonView> found;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key_equals(key))
            found = JsonView(it.value());
    return found;
}

bool JsonView::HasRepeatedKeys() const
{
    if (!is_object())
        return false;
    const simdjson::dom::object o = m_element.get_object().value_unsafe();
    for (auto it = o.begin(); it != o.end(); ++it) {
        auto later = it;
        for (++later; later != o.end(); ++later)
            if (later.key_equals(it.key()))
                return true;
    }
    return false;
}

Json JsonView::ToJson() const
{
    switch (kind()) {
    case Kind::NULL_VALUE:
        return nullptr;
    case Kind::BOOL:
        return get<bool>();
    case Kind::INT64: {
        const int64_t v = m_element.get_int64().value_unsafe();
        // Engine::Json reads a number without a sign as unsigned; keep the same kind.
        return v >= 0 ? Json(static_cast<uint64_t>(v)) : Json(v);
    }
    case Kind::UINT64:
        return m_element.get_uint64().value_unsafe();
    case Kind::DOUBLE:
        return m_element.get_double().value_unsafe();
    case Kind::STRING:
        return std::string(string());
    case Kind::ARRAY: {
        Json out = Json::array();
        for (JsonView element : *this)
            out.push_back(element.ToJson());
        return out;
    }
    case Kind::OBJECT: {
        Json out = Json::object();
        for (const auto& [key, value] : items()) {
            // Repeated keys: the last value wins, in the place of the first, as Engine::Json parses.
            out[std::string(key)] = value.ToJson();
        }
        return out;
    }
    }
    return nullptr;
}

const char* JsonTypeName(const JsonView& value)
{
    if (value.is_null())
        return "null";
    if (value.is_boolean())
        return "boolean";
    if (value.is_number())
        return "number";
    if (value.is_string())
        return "string";
    if (value.is_array())
        return "array";
    return "object";
}

namespace {

// Documents are large (the tape is about eight bytes per input byte) and loads nest (a scene
// loads templates while it is read), so parsed documents are recycled instead of freed.
std::vector<std::unique_ptr<simdjson::dom::document>>& SpareJsonDocuments()
{
    thread_local std::vector<std::unique_ptr<simdjson::dom::document>> spare;
    return spare;
}

simdjson::dom::parser& JsonViewParser()
{
    thread_local simdjson::dom::parser parser;
    return parser;
}

// Recycling pays for the many small texts read while a scene loads (templates, assets). A large
// text (a scene file runs to hundreds of kilobytes) is read once per load; buffers kept at its
// size would hold several megabytes for the rest of the run, and grow with each larger file.
constexpr size_t kRecycledCapacity = 64 * 1024;

void RecycleJsonDocument(std::unique_ptr<simdjson::dom::document> document)
{
    auto& spare = SpareJsonDocuments();
    if (document->capacity() <= kRecycledCapacity && spare.size() < 4)
        spare.push_back(std::move(document));
}

void ShrinkJsonViewParser(simdjson::dom::parser& parser)
{
    if (parser.capacity() <= kRecycledCapacity)
        return;
    // A new parser: the old one also keeps its copy of the text, which allocate() leaves alone.
    const size_t depth = parser.max_depth();
    parser = simdjson::dom::parser();
    // A failed allocation leaves the parser empty, and the next parse allocates what it needs.
    [[maybe_unused]] const simdjson::error_code shrunk = parser.allocate(kRecycledCapacity, depth);
}

// The depth as Engine::Json documents are measured: a scalar is 1, a container one more than its
// deepest element. Walked without recursion, so a hostile document cannot exhaust the stack.
size_t MeasureJsonViewDepth(JsonView root, size_t limit)
{
    size_t deepest = 0;
    std::vector<std::pair<JsonView, size_t>> stack{{root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        if (depth > limit)
            return depth;
        if (node.is_array()) {
            for (JsonView child : node)
                if (child.is_structured() || depth + 1 > deepest)
                    stack.push_back({child, depth + 1});
        } else if (node.is_object()) {
            for (const auto& [key, child] : node.items())
                if (child.is_structured() || depth + 1 > deepest)
                    stack.push_back({child, depth + 1});
        }
    }
    return deepest;
}

} // namespace

JsonDocument::Status JsonDocument::Parse(std::string_view text, size_t maxDepth, std::optional<JsonDocument>& out)
{
    out.reset();
    simdjson::dom::parser& parser = JsonViewParser();
    // The parser's own limit counts containers only; one more than ours lets the exact
    // measure below decide the border case.
    if (parser.max_depth() != maxDepth + 1 && parser.allocate(std::max<size_t>(text.size(), 4096), maxDepth + 1))
        return Status::NotParsed;
    auto& spare = SpareJsonDocuments();
    std::unique_ptr<simdjson::dom::document> document;
    if (!spare.empty()) {
        document = std::move(spare.back());
        spare.pop_back();
    } else {
        document = std::make_unique<simdjson::dom::document>();
    }
    simdjson::dom::element root;
    const simdjson::error_code error = parser.parse_into_document(*document, text.data(), text.size()).get(root);
    // The document holds everything the views need; the parser's own buffers are free again.
    ShrinkJsonViewParser(parser);
    if (error) {
        RecycleJsonDocument(std::move(document));
        return error == simdjson::DEPTH_ERROR ? Status::Deep : Status::NotParsed;
    }
    JsonDocument parsed;
    parsed.m_document = std::move(document);
    parsed.m_root = JsonView(root);
    if (MeasureJsonViewDepth(parsed.m_root, maxDepth) > maxDepth)
        return Status::Deep;
    out.emplace(std::move(parsed));
    return Status::Ok;
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonDocument::~JsonDocument()
{
    if (m_document)
        RecycleJsonDocument(std::move(m_document));
}

} // namespace Engine
