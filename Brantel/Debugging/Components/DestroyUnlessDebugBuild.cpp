#include "Brantel/Debugging/Components/DestroyUnlessDebugBuild.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Debugging::Components {

void DestroyUnlessDebugBuild::Awake()
{
    if (MyDebug::IsDebugBuildOrEditor())
        return;
    // Inactive at once: the rest of the object's batch then neither wakes nor enables.
    gameObject()->SetActive(false);
    Engine::Object::Destroy(gameObject());
}

void DestroyUnlessDebugBuild::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<DestroyUnlessDebugBuild, Engine::MonoBehaviour>(
        "Brantel.Debugging.Components.DestroyUnlessDebugBuild");
}

} // namespace Brantel::Debugging::Components
