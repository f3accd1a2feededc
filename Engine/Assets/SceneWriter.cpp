/*
 * Turns live scenes, templates and assets into JSON. Object trees go through TreeWriter, which
 * serialises them twice: a quiet pass in its constructor discovers which objects are referred to,
 * ids are handed out, and a second pass through ObjectNode produces the real output with those
 * ids. An asset has no tree, so it is written in one pass without ids. The text functions format
 * the JSON built by their counterparts.
 */
#include "Engine/Assets/SceneWriter.h"

#include "Engine/Assets/PlaceholderComponent.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
namespace {

// One instance serves one file. The ids settled in the constructor are shared by each ObjectNode
// call, so the objects written later must belong to the roots passed in, and the tree must not
// change in between because raw pointers are the keys.
class TreeWriter {
public:
    TreeWriter(const std::string& file, std::vector<const GameObject*> roots)
        : m_registry(TypeRegistry::Current()), m_file(file), m_roots(std::move(roots))
    {
        m_gameObjectType = m_registry.Find<GameObject>();
        // Pass 1: which objects of the file are referred to, so only they get ids.
        std::unordered_set<const Object*> inFile;
        for (const GameObject* root : m_roots)
            Collect(*root, inFile);
        WriteContext probe(file, m_registry);
        probe.SetQuiet(true);
        // The 0 returned here is a dummy: the probe's JSON is thrown away, and the callback
        // matters for its side effect of recording targets. Objects outside the roots give none,
        // so they never receive an id.
        probe.SetLocalId([this, &inFile](const Object* o) -> std::optional<int64_t> {
            if (!inFile.count(o))
                return std::nullopt;
            m_referenced.insert(o);
            return 0;
        });
        probe.SetAssetPath([](const Object* o) { return Resources::PathOf(o); });
        for (const GameObject* root : m_roots)
            Visit(*root, probe);
        // Ids in document order.
        int64_t next = 1;
        // Walking m_order rather than the unordered m_referenced makes the numbering repeatable.
        // If only a root's transform and a child's component are referred to, they get 1 and 2,
        // and the root and child themselves get none.
        for (const Object* o : m_order)
            if (m_referenced.count(o))
                m_ids[o] = next++;
    }

    Json ObjectNode(const GameObject& go)
    {
        WriteContext ctx(m_file, m_registry);
        ctx.SetLocalId([this](const Object* o) -> std::optional<int64_t> {
            auto it = m_ids.find(o);
            if (it != m_ids.end())
                return it->second;
            return std::nullopt;
        });
        ctx.SetAssetPath([](const Object* o) { return Resources::PathOf(o); });
        return Node(go, ctx);
    }

private:
    void Collect(const GameObject& go, std::unordered_set<const Object*>& inFile)
    {
        inFile.insert(&go);
        m_order.push_back(&go);
        for (const auto& c : go.components()) {
            inFile.insert(c.get());
            m_order.push_back(c.get());
        }
        for (const auto& child : go.children())
            Collect(*child, inFile);
    }

    // Writes everything once through `ctx` to learn which references it makes.
    void Visit(const GameObject& go, WriteContext& ctx) { Node(go, ctx); }

    // Runs in both passes. During the probe m_ids is still empty, so the lookups find nothing; in
    // the final pass they supply the ids. Children marked for destruction are left out with their
    // whole subtree.
    Json Node(const GameObject& go, WriteContext& ctx)
    {
        Json node = Json::object();
        if (auto it = m_ids.find(&go); it != m_ids.end())
            node["id"] = it->second;
        node["fields"] = ObjectFields::Write(go, *m_gameObjectType, ctx);
        Json components = Json::array();
        for (const auto& c : go.components()) {
            if (c->IsMarkedForDestruction())
                continue;
            // Must come before the registry lookup: a placeholder is written under the type name
            // it stands for, not under its own.
            if (auto* placeholder = dynamic_cast<const PlaceholderComponent*>(c.get())) {
                components.push_back(PlaceholderNode(*placeholder, ctx));
                continue;
            }
            const TypeInfo* type = m_registry.TypeOf(*c);
            if (!type) {
                ctx.Warning(
                    fmt::format("a component of '{}' has a type the registry does not know; not saved", go.name()));
                continue;
            }
            Json fields = ObjectFields::Write(*c, *type, ctx);
            auto id = m_ids.find(c.get());
            // Only a transform of exactly type Transform may be dropped, since the reader supplies
            // a default one. A derived transform is written even with empty fields to keep its
            // type, and a referenced one to keep its id.
            const bool plainTransform = c.get() == go.transform() && type == m_registry.Find<Transform>();
            if (plainTransform && fields.empty() && id == m_ids.end())
                continue;
            Json cnode = Json::object();
            cnode["type"] = type->fullName();
            if (id != m_ids.end())
                cnode["id"] = id->second;
            cnode["fields"] = std::move(fields);
            components.push_back(std::move(cnode));
        }
        if (!components.empty())
            node["components"] = std::move(components);
        Json children = Json::array();
        for (const auto& child : go.children())
            if (!child->IsMarkedForDestruction())
                children.push_back(Node(*child, ctx));
        if (!children.empty())
            node["children"] = std::move(children);
        return node;
    }

    // Rebuilds the stored node of a component whose type is unknown. Ids are renumbered on each
    // save, so numbers in the stored body could go stale; tracked references with a live target
    // are written afresh, the others keep their stored value.
    Json PlaceholderNode(const PlaceholderComponent& placeholder, WriteContext& ctx)
    {
        Json out = Json::object();
        out["type"] = placeholder.typeName();
        if (auto id = m_ids.find(&placeholder); id != m_ids.end())
            out["id"] = id->second;
        Json body = placeholder.node();
        for (const auto& tracked : placeholder.trackedRefs())
            if (tracked.target)
                body[tracked.where] = ctx.WriteReference(tracked.target.get());
        for (auto it = body.begin(); it != body.end(); ++it)
            if (it.key() != "type")
                out[it.key()] = it.value();
        return out;
    }

    const TypeRegistry& m_registry;
    std::string m_file;
    std::vector<const GameObject*> m_roots;
    const TypeInfo* m_gameObjectType;
    std::vector<const Object*> m_order;
    std::unordered_set<const Object*> m_referenced;
    std::unordered_map<const Object*, int64_t> m_ids;
};

} // namespace

// One writer covers all the roots, so ids are unique across the scene and an object may refer into
// another root's tree.
Json SceneWriter::SceneToJson(const Scene& scene, const std::string& file)
{
    std::vector<const GameObject*> roots;
    for (const auto& root : scene.roots())
        if (!root->IsMarkedForDestruction())
            roots.push_back(root.get());
    TreeWriter writer(file, roots);
    Json objects = Json::array();
    for (const GameObject* root : roots)
        objects.push_back(writer.ObjectNode(*root));
    Json out = Json::object();
    out["objects"] = std::move(objects);
    return out;
}

Json SceneWriter::PrefabToJson(const GameObject& root, const std::string& file)
{
    TreeWriter writer(file, {&root});
    Json out = Json::object();
    out["root"] = writer.ObjectNode(root);
    return out;
}

// Returns an empty JSON object, after a warning, when the type is not registered.
Json SceneWriter::AssetToJson(const Object& asset, const std::string& file)
{
    const TypeRegistry& registry = TypeRegistry::Current();
    Json out = Json::object();
    const TypeInfo* type = registry.TypeOf(asset);
    if (!type) {
        Log::Warning(fmt::format("{}: the asset's type is not registered; nothing saved", file));
        return out;
    }
    WriteContext ctx(file, registry);
    // The asset's own path is withheld and no local ids are set, so a reference to itself has
    // neither form and is written as null.
    ctx.SetAssetPath([&asset](const Object* o) -> std::optional<std::string> {
        return o == &asset ? std::nullopt : Resources::PathOf(o);
    });
    out["type"] = type->fullName();
    out["fields"] = ObjectFields::Write(asset, *type, ctx);
    return out;
}

std::string SceneWriter::WriteScene(const Scene& scene, const std::string& file)
{
    return FormatJson(SceneToJson(scene, file));
}
std::string SceneWriter::WritePrefab(const GameObject& root, const std::string& file)
{
    return FormatJson(PrefabToJson(root, file));
}
std::string SceneWriter::WriteAsset(const Object& asset, const std::string& file)
{
    return FormatJson(AssetToJson(asset, file));
}

} // namespace Engine
