#pragma once
// A configuration asset: designer data that belongs to no game object. Created by class name,
// loaded from ".asset.json" files, or copied with Instantiate; the runtime keeps each one alive
// until it is destroyed or the runtime ends.

#include "Engine/Core/Object.h"

#include <string_view>
#include <memory>
#include <type_traits>

namespace Engine {

class TypeRegistry;

class ScriptableObject : public Object {
public:
    /// A new instance of the registered class `className` (full or unique short name), owned by
    /// the runtime; none (logged) when the class is unknown or is not a ScriptableObject.
    static ScriptableObject* CreateInstance(std::string_view className);
    /// A new instance of T, owned by the runtime.
    template <class T>
    static T* CreateInstance()
    {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "CreateInstance<T> needs a ScriptableObject type");
        return static_cast<T*>(Adopt(std::make_unique<T>()));
    }

    static void RegisterType(TypeRegistry& registry);

private:
    static ScriptableObject* Adopt(std::unique_ptr<ScriptableObject> object);
};

} // namespace Engine
