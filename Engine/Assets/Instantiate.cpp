/*
 * Copies object trees and configuration assets. For a tree, TreeCopier first builds the objects
 * and components and notes which copy stands for which original, then Finish fills in the fields
 * and redirects references through that map. The order matters because a reference may point to
 * something later in the tree. CopyTree wraps both passes in one runtime batch, and the public
 * overloads add a placement or pick the wanted component out of the map.
 */
#include "Engine/Assets/Instantiate.h"

#include "Engine/Assets/PlaceholderComponent.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Holds the state of one copy: call Copy on the root, then Finish once. CopyOf can be asked
// afterwards, as long as the copier lives.
class TreeCopier {
public:
    TreeCopier() : m_registry(TypeRegistry::Current()), m_gameObjectType(m_registry.Find<GameObject>()) {}

    // Builds the object, its components and, by recursion, its children, without their field
    // values. A component that can't be copied is skipped with a warning and gets no map entry, so
    // references to it keep pointing at the original.
    GameObject* Copy(const GameObject& original, Transform* parent)
    {
        GameObject* copy = parent ? GameObject::Create(original.name(), parent) : GameObject::Create(original.name());
        if (!copy)
            return nullptr;
        m_map[&original] = copy;
        m_pairs.push_back({&original, copy, m_gameObjectType});
        for (const auto& c : original.components()) {
            const Component* from = c.get();
            if (auto* placeholder = dynamic_cast<const PlaceholderComponent*>(from)) {
                auto clone = std::make_unique<PlaceholderComponent>();
                clone->SetNode(placeholder->typeName(), placeholder->node());
                // These targets still point at the originals; Finish moves them, as placeholders
                // have no TypeInfo and so no entry in m_pairs.
                clone->trackedRefs() = placeholder->trackedRefs();
                Component* to = copy->AttachComponent(std::move(clone));
                m_map[from] = to;
                m_placeholders.push_back(static_cast<PlaceholderComponent*>(to));
                continue;
            }
            const TypeInfo* type = m_registry.TypeOf(*from);
            if (!type) {
                Log::Warning(fmt::format("Instantiate: a component of '{}' has a type the registry does not know; "
                                         "not copied",
                                         original.name()),
                             &original);
                continue;
            }
            Component* to = nullptr;
            const Transform& copyTransform = *copy->transform();
            // A new object already has a transform. It is reused when its exact class is the one
            // wanted; a transform of another class is created and attached like other components.
            if (from == original.transform() && std::type_index(typeid(copyTransform)) == type->cppType()) {
                to = copy->transform();
            } else {
                std::unique_ptr<Object> made = type->Create();
                if (!made) {
                    Log::Warning(fmt::format("Instantiate: '{}' cannot be created; not copied", type->fullName()),
                                 &original);
                    continue;
                }
                to = copy->AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
            }
            m_map[from] = to;
            m_pairs.push_back({from, to, type});
        }
        // Children come after the components, so they are parented to the transform the copy ends
        // up with.
        for (const auto& child : original.children())
            Copy(*child, copy->transform());
        return copy;
    }

    // Fields after the whole tree exists, then references into it moved to the copies.
    void Finish()
    {
        // Copying fields also copies references to the originals, so the remapping has to come
        // second. The other way round, it would be overwritten.
        for (const Pair& p : m_pairs)
            ObjectFields::Copy(*p.from, *p.to, *p.type);
        // Objects outside the tree, and null, are not in the map and come back unchanged.
        const RefVisitor remap = [this](Object* o) -> Object* {
            auto it = m_map.find(o);
            return it == m_map.end() ? o : it->second;
        };
        for (const Pair& p : m_pairs)
            ObjectFields::VisitRefs(*p.to, *p.type, remap);
        for (PlaceholderComponent* placeholder : m_placeholders)
            for (auto& tracked : placeholder->trackedRefs())
                if (Object* mapped = remap(tracked.target.get()))
                    tracked.target = Ref<Object>(mapped);
    }

    // Null for an object that is not part of the copied tree or was skipped in it.
    Object* CopyOf(const Object* original) const
    {
        auto it = m_map.find(original);
        return it == m_map.end() ? nullptr : it->second;
    }

private:
    struct Pair {
        const Object* from;
        Object* to;
        const TypeInfo* type;
    };
    const TypeRegistry& m_registry;
    const TypeInfo* m_gameObjectType;
    std::unordered_map<const Object*, Object*> m_map;
    std::vector<Pair> m_pairs;
    std::vector<PlaceholderComponent*> m_placeholders;
};

// The copier is passed in so that the caller can still look up single copies afterwards. Both
// failures are logged here, before the batch is opened, so BeginBatch and EndBatch stay paired.
GameObject* CopyTree(const GameObject* original, Transform* parent, bool worldPositionStays, TreeCopier& copier)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("Instantiate needs a running Runtime");
        return nullptr;
    }
    if (!original) {
        Log::Error("Instantiate: the object to copy is none");
        return nullptr;
    }
    rt->BeginBatch();
    GameObject* copy = copier.Copy(*original, parent);
    if (copy) {
        copier.Finish();
        // Set after Finish, so that copying the root's fields can't undo the suffix.
        copy->SetName(original->name() + "(Clone)");
        if (worldPositionStays) {
            const Transform* from = original->transform();
            Transform* to = copy->transform();
            to->SetPosition(from->position());
            to->SetRotation(from->rotation());
            const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
            const Vector3 world = from->lossyScale();
            // World scale divided by the parent's gives the local scale: world 6 under parent
            // scale 2 becomes 3. With a parent scale of about 0 the world value is kept, which
            // avoids a division by zero.
            auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
            to->SetLocalScale(
                {safeDiv(world.x, parentScale.x), safeDiv(world.y, parentScale.y), safeDiv(world.z, parentScale.z)});
        }
    }
    rt->EndBatch();
    return copy;
}

} // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays)
{
    TreeCopier copier;
    return CopyTree(original, parent, worldPositionStays, copier);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent)
{
    Runtime* rt = Runtime::Current();
    // The other overload logs which of the two is absent, so the checks need no messages of their
    // own.
    if (!rt || !original)
        return Instantiate(original, parent, false);
    // Placed before Awake runs, so the copy's hooks see their final placement.
    rt->BeginBatch();
    // This call opens and closes a batch of its own. The outer one keeps the lifecycle calls back
    // until the placement below is set.
    GameObject* copy = Instantiate(original, parent, false);
    if (copy) {
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
    }
    rt->EndBatch();
    return copy;
}

ScriptableObject* Instantiate(const ScriptableObject* original)
{
    if (!original) {
        Log::Error("Instantiate: the asset to copy is none");
        return nullptr;
    }
    const TypeRegistry& registry = TypeRegistry::Current();
    const TypeInfo* type = registry.TypeOf(*original);
    if (!type || !type->creatable()) {
        Log::Error(fmt::format("Instantiate: the asset '{}' has no registered, creatable type", original->name()));
        return nullptr;
    }
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("Instantiate needs a running Runtime");
        return nullptr;
    }
    std::unique_ptr<Object> copy = type->Create();
    ObjectFields::Copy(*original, *copy, *type);
    // There is no tree here, so the only reference to redirect is one from the asset to itself;
    // others still point at the same objects as the original's.
    ObjectFields::VisitRefs(*copy, *type, [&](Object* o) { return o == original ? copy.get() : o; });
    copy->SetName(original->name() + "(Clone)");
    return static_cast<ScriptableObject*>(rt->AdoptObject(std::move(copy)));
}

namespace Detail {

// Copies the component's whole game object with its subtree, as a component can't exist without an
// owner here.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays)
{
    if (!original || !original->gameObject()) {
        Log::Error("Instantiate: the component to copy is none or not attached");
        return nullptr;
    }
    TreeCopier copier;
    if (!CopyTree(original->gameObject(), parent, worldPositionStays, copier))
        return nullptr;
    // Looked up by identity in the copier's map. The result is null if this component was one of
    // those skipped, though its object has been copied.
    return static_cast<Component*>(copier.CopyOf(original));
}

} // namespace Detail

} // namespace Engine
