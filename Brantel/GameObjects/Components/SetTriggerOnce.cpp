/*
 * Fires one configured trigger on an animator in the run-once step; the animator and the trigger
 * name are registered as fields.
 */
#include "Brantel/GameObjects/Components/SetTriggerOnce.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components {

void SetTriggerOnce::RunOnceMethod()
{
    // An empty reference makes this step a no-op.
    if (Engine::Animator* animator = Animator.get())
        animator->SetTrigger(Trigger);
}

void SetTriggerOnce::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetTriggerOnce, AbstractClasses::RunOnce>("Brantel.GameObjects.Components.SetTriggerOnce")
        .Field("Animator", &SetTriggerOnce::Animator)
        .Field("Trigger", &SetTriggerOnce::Trigger);
}

} // namespace Brantel::GameObjects::Components
