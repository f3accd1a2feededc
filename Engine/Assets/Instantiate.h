#pragma once
// Copies of object templates, scene objects and configuration assets.
//
// A game object is copied with its whole subtree: every component the registry knows (with its
// registered fields), placeholders, names, tags, layers and active flags. References that point
// into the copied tree are remapped to the copies; others keep pointing where they did. The copy
// gets its lifecycle calls as a batch, after all fields are set: Awake for all, then OnEnable.
// The root's name gets "(Clone)" appended.

#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <type_traits>

namespace Engine {

class GameObject;
class Transform;

/// Copies `original` under `parent` (none: the active scene's roots). With worldPositionStays the
/// copy keeps the original's world placement, otherwise its local values apply under `parent`.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
/// Copies `original` and places the copy at a world position and rotation.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// Copies a configuration asset; the copy is owned by the runtime.
ScriptableObject* Instantiate(const ScriptableObject* original);

/// The copy of a component's game object, answered as the copy of that component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false);

/// Typed asset copy.
template <class T>
requires(std::is_base_of_v<ScriptableObject, T> &&
         !std::is_same_v<T, ScriptableObject>) T* Instantiate(const T* original)
{
    return static_cast<T*>(Instantiate(static_cast<const ScriptableObject*>(original)));
}

namespace Detail {
/// Copies the component's object; returns the copy's component at the same index.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays);
} // namespace Detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent, bool worldPositionStays)
{
    return static_cast<T*>(Detail::InstantiateComponent(original, parent, worldPositionStays));
}

} // namespace Engine
