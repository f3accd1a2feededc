#pragma once
// Operations on a scene object: tidying its children, its path, and finding the components on
// it (or below it) that implement an interface. An interface here is an abstract class that is
// not itself an engine object, mixed into components; asking for anything else is refused when
// the code is compiled.

#include "Engine/Core/GameObject.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Brantel::GameObjects {

template <class T>
inline constexpr bool IsInterface = std::is_class_v<T>&& std::is_abstract_v<T> && !std::is_base_of_v<Engine::Object, T>;

class GameObjectExtensions {
public:
    /// Destroys every child's object (last to first) and detaches them all now, so the object
    /// has no children from this moment although the engine frees them at the end of the frame.
    static void DestroyChildren(Engine::GameObject* gameObject);

    /// "/Root/Parent/Name": the parent's path, "/" and the name; "/Name" for a root object.
    static std::string GetPath(const Engine::GameObject* gameObject);

    /// The components on this object implementing T, in component order.
    template <class T>
    static std::vector<T*> GetInterfaces(const Engine::GameObject* gameObject)
    {
        static_assert(IsInterface<T>, "Specified type is not an interface!");
        return gameObject->GetComponents<T>();
    }

    /// The first component on this object implementing T, or none.
    template <class T>
    static T* GetInterface(const Engine::GameObject* gameObject)
    {
        static_assert(IsInterface<T>, "Specified type is not an interface!");
        return gameObject->GetComponent<T>();
    }

    /// The components implementing T on this object and its active descendants (this object
    /// first, then its children in order, depth first); nothing below an inactive object.
    template <class T>
    static std::vector<T*> GetInterfacesInChildren(const Engine::GameObject* gameObject)
    {
        static_assert(IsInterface<T>, "Specified type is not an interface!");
        return gameObject->GetComponentsInChildren<T>(false);
    }

    /// The first of GetInterfacesInChildren<T>, or none.
    template <class T>
    static T* GetInterfaceInChildren(const Engine::GameObject* gameObject)
    {
        static_assert(IsInterface<T>, "Specified type is not an interface!");
        return gameObject->GetComponentInChildren<T>(false);
    }
};

} // namespace Brantel::GameObjects
