#pragma once
// A component attached to a game object. Components are created by GameObject::AddComponent or
// by the registry while a file loads, and are owned by their game object.

#include "Engine/Core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    /// This component as a behaviour, or none: for per-object event delivery, which asks it of
    /// every component and cannot afford a cast through the class hierarchy each time.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

} // namespace Engine
