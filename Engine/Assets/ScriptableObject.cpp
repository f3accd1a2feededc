/*
 * Creates configuration assets by class name and hands them to the current Runtime, which takes
 * ownership; callers get a raw pointer, or null after a logged error.
 */
#include "Engine/Assets/ScriptableObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Engine {

ScriptableObject* ScriptableObject::CreateInstance(std::string_view className)
{
    const TypeRegistry& registry = TypeRegistry::Current();
    const TypeInfo* info = registry.Find(className);
    // An unknown name passes this check and is left for Create to log; a known one must derive
    // from ScriptableObject, which is what makes the static_cast below valid.
    if (info && !info->IsA(registry.Find<ScriptableObject>())) {
        Log::Error(fmt::format("CreateInstance: '{}' is not a ScriptableObject", className));
        return nullptr;
    }
    std::unique_ptr<Object> object = registry.Create(className); // logs unknown and abstract types
    if (!object)
        return nullptr;
    return Adopt(std::unique_ptr<ScriptableObject>(static_cast<ScriptableObject*>(object.release())));
}

ScriptableObject* ScriptableObject::Adopt(std::unique_ptr<ScriptableObject> object)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("ScriptableObject::CreateInstance needs a running Runtime");
        return nullptr;
    }
    // typeid on a reference to a polymorphic object yields its most derived class, so the lookup
    // finds that type even through the base pointer.
    if (!object->typeInfo()) {
        const ScriptableObject& made = *object;
        object->SetTypeInfo(TypeRegistry::Current().Find(typeid(made)));
    }
    return static_cast<ScriptableObject*>(rt->AdoptObject(std::move(object)));
}

void ScriptableObject::RegisterType(TypeRegistry& registry)
{
    registry.Class<ScriptableObject, Object>("Engine.ScriptableObject");
}

} // namespace Engine
