/*
 * Keeps a chosen component disabled except when the single run recorded by RunOnce enables it.
 */
#include "Brantel/GameObjects/Components/EnableComponentOnce.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components {

void EnableComponentOnce::Awake()
{
    // Must precede the base Awake, which may enable the component straight away; the other way
    // round, this would switch it off again.
    if (Engine::Behaviour* component = Component.get())
        component->SetEnabled(false);
    RunOnce::Awake();
}

void EnableComponentOnce::RunOnceMethod()
{
    if (Engine::Behaviour* component = Component.get())
        component->SetEnabled(true);
}

void EnableComponentOnce::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<EnableComponentOnce, AbstractClasses::RunOnce>("Brantel.GameObjects.Components.EnableComponentOnce")
        .Field("Component", &EnableComponentOnce::Component);
}

} // namespace Brantel::GameObjects::Components
