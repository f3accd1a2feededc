/*
 * Switches the target object off at creation and on again in the run-once step; a reference that
 * yields no object makes both steps do nothing.
 */
#include "Brantel/GameObjects/Components/EnableGameObjectOnce.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components {

void EnableGameObjectOnce::Awake()
{
    if (Engine::GameObject* target = Target.get())
        target->SetActive(false);
    // Comes after the hiding: in the other order, a target shown during the base step would be
    // switched off again.
    RunOnce::Awake();
}

void EnableGameObjectOnce::RunOnceMethod()
{
    if (Engine::GameObject* target = Target.get())
        target->SetActive(true);
}

void EnableGameObjectOnce::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableGameObjectOnce, AbstractClasses::RunOnce>("Brantel.GameObjects.Components.EnableGameObjectOnce")
        .Field("Target", &EnableGameObjectOnce::Target);
}

} // namespace Brantel::GameObjects::Components
