/*
 * Applies one yes/no answer to two scene objects, the first active on yes and the second on no.
 * Derived classes supply the answer through IsConditionMet, and RunOnState decides when RunMethod
 * asks for it.
 */
#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObject.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components::AbstractClasses {

void EnableDisableGameObject::RunMethod()
{
    // Asked once and kept, so both objects act on the same answer.
    const bool met = IsConditionMet();
    if (Engine::GameObject* shown = ConditionMetGameObject.get())
        shown->SetActive(met);
    if (Engine::GameObject* hidden = ConditionNotMetGameObject.get())
        hidden->SetActive(!met);
}

void EnableDisableGameObject::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableDisableGameObject, RunOnState>(
            "Brantel.GameObjects.Components.AbstractClasses.EnableDisableGameObject")
        .Field("ConditionMetGameObject", &EnableDisableGameObject::ConditionMetGameObject)
        .Field("ConditionNotMetGameObject", &EnableDisableGameObject::ConditionNotMetGameObject);
}

} // namespace Brantel::GameObjects::Components::AbstractClasses
