#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Reflection/CoreTypes.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry)
{
    RegisterCoreTypes(registry);
    ScriptableObject::RegisterType(registry);
    TextAsset::RegisterType(registry);
}

} // namespace Engine
