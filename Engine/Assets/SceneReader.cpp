/*
 * Builds scenes, object templates and configuration assets from JSON. A tree is read in two phases
 * over the same JSON: TreeReader::Create makes the objects and components and collects their ids,
 * then SetFields reads the field values, so a reference may point forwards as well as back. The
 * Built records carry the results of the first phase to the second by array position. Text is
 * parsed with a depth limit first, because the later steps recurse. Errors inside the tree are
 * reported to the ReadContext and skipped over, while a wrong outer shape ends the read.
 */
#include "Engine/Assets/SceneReader.h"

#include "Engine/Assets/PlaceholderComponent.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
namespace {

constexpr size_t kMaxDepth = 256; // deeper documents are refused before anything recursive runs

// Uses its own stack in place of recursion, so a very deep document can't exhaust the call stack
// here. The root counts as 1: {"a": [5]} has depth 3.
size_t DepthOf(const Json& root)
{
    size_t deepest = 0;
    std::vector<std::pair<const Json*, size_t>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        // One level too many is enough to refuse the document, so the rest need not be visited.
        if (depth > kMaxDepth)
            return depth;
        if (node->is_structured())
            for (const Json& child : *node)
                stack.push_back({&child, depth + 1});
    }
    return deepest;
}

// Reports unknown keys but does not stop the read: the callers here ignore the result and go on
// with the keys they know.
bool CheckKeys(const JsonView& node, std::initializer_list<std::string_view> allowed, ReadContext& ctx)
{
    bool ok = true;
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view a : allowed)
            known = known || key == a;
        if (!known) {
            ctx.ErrorAt(key, fmt::format("unknown key '{}'", key));
            ok = false;
        }
    }
    return ok;
}

// A document given as Engine::Json is read through the same path as a file: its text parsed again.
std::optional<JsonDocument> SceneReaderViewOf(const Json& document, ReadContext& ctx)
{
    // The "replace" handler substitutes invalid UTF-8; the strict default would throw on it.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::optional<JsonDocument> parsed;
    switch (JsonDocument::Parse(text, kMaxDepth, parsed)) {
    case JsonDocument::Status::Ok:
        break;
    case JsonDocument::Status::Deep:
        ctx.Error(fmt::format("nested deeper than {} levels; nothing loaded", kMaxDepth));
        break;
    case JsonDocument::Status::NotParsed:
        ctx.Error("not readable as JSON");
        break;
    }
    return parsed;
}

// Finds {"ref": n} values inside a placeholder's JSON so they can follow renumbering.
void CollectRefs(const Json& node, Json::json_pointer here, std::vector<Json::json_pointer>& out)
{
    if (node.is_object()) {
        // Only an object with this single key counts. {"ref": 7} is recorded, while {"ref": 7,
        // "x": 1} is taken as plain data and searched further.
        if (node.size() == 1 && node.contains("ref") && node["ref"].is_number_integer()) {
            out.push_back(here);
            return;
        }
        for (auto it = node.begin(); it != node.end(); ++it)
            CollectRefs(it.value(), here / it.key(), out);
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            CollectRefs(node[i], here / i, out);
    }
}

// One object of the file as created in phase 1, walked again in phase 2.
struct Built {
    GameObject* object = nullptr;
    // The type is null for a placeholder too, so test the object for "skipped" and not the type.
    std::vector<std::pair<Object*, const TypeInfo*>> components; // null: skipped
    std::vector<Built> children; // parallel to "children"; null object: skipped
};

// Reads one document: run Create for all its roots before the first SetFields, and pass SetFields
// the same nodes with their Built records. Ids are shared by the game objects and components of
// the whole document.
class TreeReader {
public:
    explicit TreeReader(ReadContext& ctx) : m_ctx(ctx), m_registry(ctx.registry())
    {
        m_gameObjectType = m_registry.Find<GameObject>();
        m_transformType = m_registry.Find<Transform>();
        m_componentType = m_registry.Find<Component>();
        // The lookup captures this reader, so the context can resolve local ids only while the
        // reader lives.
        ctx.SetLocalLookup([this](int64_t id) -> Object* {
            auto it = m_ids.find(id);
            return it == m_ids.end() ? nullptr : it->second;
        });
    }

    // Phase 1 for one object node; `parent` null for a root of `scene`.
    Built Create(const JsonView& node, GameObject* parent, Scene* scene)
    {
        Built built;
        if (!node.is_object()) {
            m_ctx.Error(fmt::format("expected object, got {}", JsonTypeName(node)));
            return built;
        }
        CheckKeys(node, {"id", "fields", "components", "children"}, m_ctx);
        // The name is provisional until phase 2 reads the fields. With a null parent, `scene` must
        // be given, as it is dereferenced.
        built.object =
            parent ? GameObject::Create("GameObject", parent->transform()) : GameObject::Create("GameObject", *scene);
        ReadId(node, built.object);
        if (const auto components = node.find("components")) {
            ReadContext::Scope scope(m_ctx, "components");
            if (!components->is_array())
                m_ctx.Error(fmt::format("expected array, got {}", JsonTypeName(*components)));
            else {
                size_t i = 0;
                for (JsonView component : *components) {
                    ReadContext::Scope element(m_ctx, i++);
                    // A component that was refused still adds an entry, which keeps positions
                    // equal to those in the JSON array. SetFields relies on that.
                    built.components.push_back(CreateComponent(component, *built.object));
                }
            }
        }
        if (const auto children = node.find("children")) {
            ReadContext::Scope scope(m_ctx, "children");
            if (!children->is_array())
                m_ctx.Error(fmt::format("expected array, got {}", JsonTypeName(*children)));
            else {
                size_t i = 0;
                for (JsonView child : *children) {
                    ReadContext::Scope element(m_ctx, i++);
                    // Recursion is bounded by the parser's depth limit, as one level of objects
                    // takes two levels of JSON: the array and the object in it.
                    built.children.push_back(Create(child, built.object, nullptr));
                }
            }
        }
        return built;
    }

    // Phase 2 for one object node, walking the same JSON as Create did.
    void SetFields(const JsonView& node, Built& built)
    {
        // The node was no object and has been reported in phase 1, so there is nothing to fill in.
        if (!built.object)
            return;
        if (const auto fields = node.find("fields")) {
            ReadContext::Scope scope(m_ctx, "fields");
            ObjectFields::Read(*built.object, *m_gameObjectType, *fields, m_ctx);
        }
        // A value that is not an array was reported by Create and left built.components empty, so
        // it is passed over silently here.
        if (const auto components = node.find("components"); components && components->is_array()) {
            ReadContext::Scope scope(m_ctx, "components");
            size_t i = 0;
            for (JsonView cnode : *components) {
                const size_t index = i++;
                auto [component, type] = built.components[index];
                if (!component)
                    continue;
                ReadContext::Scope element(m_ctx, index);
                // Must come before the fields are read: a placeholder's type is null and would be
                // dereferenced below.
                if (auto* placeholder = dynamic_cast<PlaceholderComponent*>(component)) {
                    ResolvePlaceholder(*placeholder);
                    continue;
                }
                if (const auto fields = cnode.find("fields")) {
                    ReadContext::Scope fscope(m_ctx, "fields");
                    ObjectFields::Read(*component, *type, *fields, m_ctx);
                }
            }
        }
        if (const auto children = node.find("children"); children && children->is_array()) {
            ReadContext::Scope scope(m_ctx, "children");
            size_t i = 0;
            for (JsonView child : *children) {
                const size_t index = i++;
                ReadContext::Scope element(m_ctx, index);
                SetFields(child, built.children[index]);
            }
        }
    }

private:
    // An id is optional; without one the object is built as usual but can't be referred to from
    // within the file.
    void ReadId(const JsonView& node, Object* object)
    {
        const auto value = node.find("id");
        if (!value)
            return;
        ReadContext::Scope scope(m_ctx, "id");
        if (!value->is_number_integer() || value->get<int64_t>() < 0) {
            m_ctx.Error(fmt::format("expected non-negative integer id, got {}", value->dump()));
            return;
        }
        const int64_t id = value->get<int64_t>();
        // emplace keeps the first entry. If two objects claim id 4, references to 4 lead to the
        // one created first, and the second exists without an id.
        if (!m_ids.emplace(id, object).second)
            m_ctx.Error(fmt::format("id {} is used twice; the second use is ignored", id));
    }

    // Returns an empty pair for a component that is skipped, and an object with a null type for a
    // placeholder. Problems are reported here, so the caller just stores the result.
    std::pair<Object*, const TypeInfo*> CreateComponent(const JsonView& node, GameObject& owner)
    {
        if (!node.is_object()) {
            m_ctx.Error(fmt::format("expected object, got {}", JsonTypeName(node)));
            return {};
        }
        const auto typeValue = node.find("type");
        if (!typeValue || !typeValue->is_string()) {
            m_ctx.Error(!typeValue ? std::string("component without \"type\"")
                                   : fmt::format("expected type name string, got {}", JsonTypeName(*typeValue)));
            return {};
        }
        const std::string_view typeName = typeValue->string();
        bool ambiguous = false;
        const TypeInfo* type = m_registry.Find(typeName, &ambiguous);
        if (!type) {
            m_ctx.ErrorAt("type", fmt::format("{} component type '{}' (kept as a placeholder)",
                                              ambiguous ? "ambiguous" : "unknown", typeName));
            auto placeholder = std::make_unique<PlaceholderComponent>();
            // The whole node is kept, keys unknown to this reader included, which is why CheckKeys
            // runs only further down, for known types.
            Json kept = node.ToJson();
            kept.erase("id");
            placeholder->SetNode(std::string(typeName), std::move(kept));
            Object* raw = owner.AttachComponent(std::move(placeholder));
            // The id is taken from the original node, since the kept copy has lost it. Other
            // objects can thus refer to a placeholder.
            ReadId(node, raw);
            return {raw, nullptr};
        }
        CheckKeys(node, {"type", "id", "fields"}, m_ctx);
        if (!type->IsA(m_componentType)) {
            m_ctx.ErrorAt("type", fmt::format("'{}' is not a component type; skipped", type->fullName()));
            return {};
        }
        Object* component = nullptr;
        const Transform& current = *owner.transform();
        // An object is created with a transform, so an entry of that exact class only claims the
        // existing one. A different transform class goes on to the last branch and is attached as
        // a new component. Either way m_transformSeen lets just one entry through: "Transform"
        // listed twice keeps the first and reports the second.
        if (type->IsA(m_transformType) && std::type_index(typeid(current)) == type->cppType()) {
            if (m_transformSeen.count(&owner)) {
                m_ctx.Error("second transform on one object; skipped");
                return {};
            }
            component = owner.transform();
        } else if (type->IsA(m_transformType) && m_transformSeen.count(&owner)) {
            m_ctx.Error("second transform on one object; skipped");
            return {};
        } else {
            std::unique_ptr<Object> made = type->Create();
            if (!made) {
                m_ctx.ErrorAt("type", fmt::format("'{}' cannot be created (abstract or without a default "
                                                  "constructor); skipped",
                                                  type->fullName()));
                return {};
            }
            // The downcast holds because the type was checked against Component above. Ownership
            // goes to the game object and only the plain pointer is kept.
            component = owner.AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        }
        // Marked only after success, so a transform that could not be created does not block a
        // later entry.
        if (type->IsA(m_transformType))
            m_transformSeen.insert(&owner);
        ReadId(node, component);
        return {component, type};
    }

    // Belongs to phase 2, because m_ids is complete only when the whole document has been created.
    void ResolvePlaceholder(PlaceholderComponent& placeholder)
    {
        auto f = placeholder.node().find("fields");
        if (f == placeholder.node().end())
            return;
        std::vector<Json::json_pointer> where;
        // Starting at "/fields" makes the pointers valid from node() itself. For fields {"target":
        // {"ref": 7}} the pointer is "/fields/target", and the id read through it is 7.
        CollectRefs(*f, Json::json_pointer("/fields"), where);
        for (const auto& p : where) {
            const int64_t id = placeholder.node()[p]["ref"].get<int64_t>();
            auto it = m_ids.find(id);
            // A dangling id inside an unknown component is left as written: nothing can check it.
            placeholder.trackedRefs().push_back({p, Ref<Object>(it == m_ids.end() ? nullptr : it->second)});
        }
    }

    ReadContext& m_ctx;
    const TypeRegistry& m_registry;
    const TypeInfo* m_gameObjectType;
    const TypeInfo* m_transformType;
    const TypeInfo* m_componentType;
    std::unordered_map<int64_t, Object*> m_ids;
    // Objects for which the file has already listed a transform; the one an object is created with
    // does not count.
    std::unordered_set<const GameObject*> m_transformSeen;
};

// Keeps the runtime's batch open while a tree is built, so Awake runs once all fields are set.
class BatchScope {
public:
    // The runtime is remembered, so the destructor ends the batch on the same one that began it,
    // on early returns as well. Without a runtime both do nothing.
    BatchScope() : m_rt(Runtime::Current())
    {
        if (m_rt)
            m_rt->BeginBatch();
    }
    ~BatchScope()
    {
        if (m_rt)
            m_rt->EndBatch();
    }
    // A copy would end the same batch a second time.
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    Runtime* m_rt;
};

} // namespace

std::optional<Json> SceneReader::Parse(std::string_view text, const std::string& file)
{
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (const size_t close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        Log::Error(fmt::format("{}: {}", file, what));
        return std::nullopt;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}: not readable as JSON: {}", file, e.what()));
        return std::nullopt;
    }
    // Parsing succeeded, so this is the only check that keeps a deep document from the recursive
    // steps that follow.
    if (DepthOf(document) > kMaxDepth) {
        Log::Error(fmt::format("{}: nested deeper than {} levels; nothing loaded", file, kMaxDepth));
        return std::nullopt;
    }
    return document;
}

std::optional<JsonDocument> SceneReader::ParseDocument(std::string_view text, const std::string& file)
{
    std::optional<JsonDocument> document;
    if (JsonDocument::Parse(text, kMaxDepth, document) == JsonDocument::Status::Ok)
        return document;
    // The fast parser says only that the text is bad or deep; the full one says where, and has
    // the last word: it takes a few texts the fast one refuses (a byte order mark, integers
    // beyond 64 bits, depth hidden under a repeated key), which are then read from its copy.
    const std::optional<Json> parsed = Parse(text, file);
    // Parse has logged the reason already, so no second message is needed.
    if (!parsed)
        return std::nullopt;
    ReadContext ctx(file, TypeRegistry::Current());
    return SceneReaderViewOf(*parsed, ctx);
}

// False means that nothing was read because the outer shape is wrong or no Runtime runs. Errors in
// single objects are only reported, and the result is still true.
bool SceneReader::ReadScene(const JsonView& document, Scene& scene, ReadContext& ctx)
{
    if (!Runtime::Current()) {
        ctx.Error("scenes can only be read while a Runtime runs");
        return false;
    }
    if (!document.is_object()) {
        ctx.Error(fmt::format("expected scene object {{\"objects\": [...]}}, got {}", JsonTypeName(document)));
        return false;
    }
    CheckKeys(document, {"objects"}, ctx);
    const auto objects = document.find("objects");
    if (!objects)
        return true; // an empty scene
    ReadContext::Scope scope(ctx, "objects");
    if (!objects->is_array()) {
        ctx.Error(fmt::format("expected array, got {}", JsonTypeName(*objects)));
        return false;
    }
    // Opened before the first object is created and closed on return, when both phases are done.
    BatchScope batch;
    TreeReader reader(ctx);
    std::vector<Built> built;
    built.reserve(objects->size());
    size_t i = 0;
    for (JsonView object : *objects) {
        ReadContext::Scope element(ctx, i++);
        // Nodes that are no objects get an empty record, so built[i] always matches element i in
        // the second loop.
        built.push_back(reader.Create(object, nullptr, &scene));
    }
    // Starts only when all roots exist, so the first root can refer to an object in the last one.
    i = 0;
    for (JsonView object : *objects) {
        ReadContext::Scope element(ctx, i);
        reader.SetFields(object, built[i]);
        ++i;
    }
    return true;
}

// Works like ReadScene for a single root, which is placed in `holder`. Null is returned when the
// shape is wrong; bad fields or components inside are reported and the template is returned
// without them.
GameObject* SceneReader::ReadPrefab(const JsonView& document, Scene& holder, ReadContext& ctx,
                                    const CreatedCallback& created)
{
    if (!Runtime::Current()) {
        ctx.Error("templates can only be read while a Runtime runs");
        return nullptr;
    }
    if (!document.is_object()) {
        ctx.Error(fmt::format("expected template object {{\"root\": {{...}}}}, got {}", JsonTypeName(document)));
        return nullptr;
    }
    CheckKeys(document, {"root"}, ctx);
    const auto root = document.find("root");
    if (!root) {
        ctx.Error("template without \"root\"");
        return nullptr;
    }
    ReadContext::Scope scope(ctx, "root");
    if (!root->is_object()) {
        ctx.Error(fmt::format("expected object, got {}", JsonTypeName(*root)));
        return nullptr;
    }
    BatchScope batch;
    TreeReader reader(ctx);
    Built built = reader.Create(*root, nullptr, &holder);
    // Called between the phases: the object exists but its fields are not read yet. A callback
    // that caches it lets fields that name this same template resolve to it.
    if (built.object && created)
        created(*built.object);
    reader.SetFields(*root, built);
    return built.object;
}

// Needs no batch and no TreeReader: an asset is a single object, without components, children or
// ids of its own. The caller owns the result.
std::unique_ptr<Object> SceneReader::ReadAsset(const JsonView& document, ReadContext& ctx,
                                               const CreatedCallback& created)
{
    if (!document.is_object()) {
        ctx.Error(fmt::format("expected asset object {{\"type\": ..., \"fields\": {{...}}}}, got {}",
                              JsonTypeName(document)));
        return nullptr;
    }
    CheckKeys(document, {"type", "fields"}, ctx);
    const auto typeIt = document.find("type");
    if (!typeIt || !typeIt->is_string()) {
        if (!typeIt)
            ctx.Error("asset without \"type\"");
        else
            ctx.ErrorAt("type", fmt::format("expected type name string, got {}", JsonTypeName(*typeIt)));
        return nullptr;
    }
    const TypeRegistry& registry = ctx.registry();
    bool ambiguous = false;
    const TypeInfo* type = registry.Find(typeIt->string(), &ambiguous);
    if (!type) {
        ctx.ErrorAt("type", fmt::format("{} type '{}'", ambiguous ? "ambiguous" : "unknown", typeIt->string()));
        return nullptr;
    }
    // Both conditions are tested before Create, so the pointer it returns is used below without a
    // check.
    if (!type->IsA(registry.Find<ScriptableObject>()) || !type->creatable()) {
        ctx.ErrorAt("type", fmt::format("'{}' is not a creatable ScriptableObject type", type->fullName()));
        return nullptr;
    }
    std::unique_ptr<Object> asset = type->Create();
    // The callback gets a reference only; the asset is still owned here and passes to the caller
    // at the end.
    if (created)
        created(*asset);
    if (const auto fields = document.find("fields")) {
        ReadContext::Scope scope(ctx, "fields");
        // Without "fields" the asset keeps the defaults of its class. Errors in single fields go
        // to ctx and don't withhold the asset.
        ObjectFields::Read(*asset, *type, *fields, ctx);
    }
    return asset;
}

bool SceneReader::ReadScene(const Json& document, Scene& scene, ReadContext& ctx)
{
    // The parsed document is held in a local for the whole read, as the reader walks views into
    // it. An empty one has been reported by SceneReaderViewOf and gives false.
    const std::optional<JsonDocument> view = SceneReaderViewOf(document, ctx);
    return view && ReadScene(view->root(), scene, ctx);
}

GameObject* SceneReader::ReadPrefab(const Json& document, Scene& holder, ReadContext& ctx,
                                    const CreatedCallback& created)
{
    const std::optional<JsonDocument> view = SceneReaderViewOf(document, ctx);
    // A document that can't be converted yields null, and `created` is then not called.
    return view ? ReadPrefab(view->root(), holder, ctx, created) : nullptr;
}

std::unique_ptr<Object> SceneReader::ReadAsset(const Json& document, ReadContext& ctx, const CreatedCallback& created)
{
    const std::optional<JsonDocument> view = SceneReaderViewOf(document, ctx);
    // The same conversion as for scenes and templates, so given JSON and files obey one set of
    // rules, depth limit included.
    return view ? ReadAsset(view->root(), ctx, created) : nullptr;
}

} // namespace Engine
