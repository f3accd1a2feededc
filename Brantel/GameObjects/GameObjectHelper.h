#pragma once
// Searching a scene object's hierarchy by name, tidying it, and small safe setters.
// Every search here passes over objects destroyed during the current frame (they stay in the
// hierarchy until the frame ends), as the engine's component searches do, so a name search and
// a component search over the same hierarchy agree.

#include "Engine/Core/GameObject.h"

#include <string>
#include <string_view>

namespace Brantel::GameObjects {

class GameObjectHelper {
public:
    /// The first of the object itself and its descendants (depth first, child order) named
    /// exactly `name`; inactive objects are searched only with `includeInactive`.
    static Engine::GameObject* GetChildNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name,
                                                       bool includeInactive);

    /// The first component of type T, on the object or its descendants (same search as above),
    /// whose object is named `name`; none when there is no such component.
    template <class T>
    static T* GetChildComponentOnNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name,
                                                 bool includeInactive)
    {
        for (T* component : thisGameObject->GetComponentsInChildren<T>(includeInactive))
            if (const Engine::GameObject* owner = AsComponent(component)->gameObject();
                owner->name() == name && !owner->IsMarkedForDestruction())
                return component;
        return nullptr;
    }

    /// The first of the object, its parent, its parent's parent, ... named `name`, or none.
    static Engine::GameObject* GetParentNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name);

    /// Takes an object out of play before it is removed: disables its 2D collider, makes its
    /// 2D body kinematic and moves it to (0, -20, 0) in the world.
    static void DisableGameObjectForRemoval(Engine::GameObject* gameObject);

    /// Sets the layer named `layerName` on the object and all its descendants; an unknown
    /// name changes nothing.
    static void SetLayerRecursive(Engine::GameObject* gameObject, std::string_view layerName);
    /// Sets `layer` on the object, then on each child's subtree in child order.
    static void SetLayerRecursive(Engine::GameObject* gameObject, int32_t layer);

    /// Destroys each child's object, first to last, leaving them attached until the engine
    /// removes them at the end of the frame.
    static void DestroyChildren(Engine::Transform* root);

    /// Sets the active flag and answers true; answers false for none.
    static bool SafeSetActive(Engine::GameObject* gameObject, bool value);

private:
    template <class T>
    static const Engine::Component* AsComponent(T* component)
    {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            return component;
        else
            return dynamic_cast<const Engine::Component*>(component);
    }
};

} // namespace Brantel::GameObjects
