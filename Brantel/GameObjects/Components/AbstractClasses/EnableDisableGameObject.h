#pragma once
// Shows one scene object and hides another according to a yes/no answer, worked out at the
// point of life RunOnState chooses.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Brantel::GameObjects::Components::AbstractClasses {

class EnableDisableGameObject : public RunOnState {
public:
    /// Active exactly when the condition holds (none: nothing to show).
    Engine::Ref<Engine::GameObject> ConditionMetGameObject;
    /// Active exactly when it does not (none: nothing to hide).
    Engine::Ref<Engine::GameObject> ConditionNotMetGameObject;

    void RunMethod() override;
    virtual bool IsConditionMet() = 0;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components::AbstractClasses
