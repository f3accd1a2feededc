#pragma once
// Sets an animator trigger on the one run per installation.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnce.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Object.h"

#include <string>

namespace Brantel::GameObjects::Components {

class SetTriggerOnce : public AbstractClasses::RunOnce {
public:
    Engine::Ref<Engine::Animator> Animator;
    std::string Trigger;

    void RunOnceMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components
