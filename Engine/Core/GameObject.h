#pragma once
// A scene object: name, tag, layer, active flag, one Transform (or RectTransform) and an ordered
// list of components. A scene owns its root objects; a parent owns its children.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Hooks.h"
#include "Engine/Core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;
class TypeInfo;

class GameObject : public Object {
public:
    /// Creates an object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Creates an object at the root of `scene` (the scene being loaded, or the template store).
    static GameObject* Create(std::string name, Scene& scene);

    ~GameObject() override;

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int32_t layer() const { return m_layer; }
    void SetLayer(int32_t layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Activation runs Awake (first time) and OnEnable on the subtree's behaviours, deactivation
    /// runs OnDisable and stops their routines. Safe from inside any hook.
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    Scene* scene() const;
    GameObject* parentObject() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// Adds a component of type T. A Transform-derived T replaces the current transform and keeps
    /// its placement. On an active object Awake and OnEnable run before this returns.
    template <class T>
    T* AddComponent()
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>)
            raw->SetScheduling(FrameHookMaskOf<T>(), ExecutionOrderOf<T>());
        AttachComponent(std::move(component));
        return raw;
    }
    /// Adds an already created component (used by the registry while loading files).
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestruction())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestruction())
                out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : m_children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its parent, and so on up to the root.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* g = this; g; g = g->m_parent)
            if (T* t = g->GetComponent<T>())
                return t;
        return nullptr;
    }

    /// First active object with this name in any loaded scene, or none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// The scene path "/Root/Child/Leaf" of this object.
    std::string GetPath() const;

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    GameObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestruction())
                out.push_back(t);
        for (const auto& child : m_children)
            child->CollectInChildren(out, includeInactive);
    }

    void UpdateActiveInHierarchy(bool parentActive);
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    void OnBeforeDestroy() override;

    std::string m_tag = "Untagged";
    int32_t m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    Transform* m_transform = nullptr;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr; // set on roots; children ask their root
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
};

template <class T>
T* Component::GetComponent() const
{
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<T*>{};
}

/// The first live component of type T in any loaded scene (active objects only unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false);

} // namespace Engine
