/*
 * Writes one configured bool parameter to an animator in the run-once step, and registers the
 * three fields that configure it.
 */
#include "Brantel/GameObjects/Components/SetBoolOnce.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components {

void SetBoolOnce::RunOnceMethod()
{
    // Without an animator the step ends with nothing set.
    if (Engine::Animator* animator = Animator.get())
        animator->SetBool(Name, Value);
}

void SetBoolOnce::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetBoolOnce, AbstractClasses::RunOnce>("Brantel.GameObjects.Components.SetBoolOnce")
        .Field("Animator", &SetBoolOnce::Animator)
        .Field("Name", &SetBoolOnce::Name)
        .Field("Value", &SetBoolOnce::Value);
}

} // namespace Brantel::GameObjects::Components
