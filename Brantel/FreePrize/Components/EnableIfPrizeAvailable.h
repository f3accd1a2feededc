#pragma once
// Shows one of three scene objects by the free prize's state: the prize is available, the
// countdown runs, or the delay before the countdown runs. Without a free prize manager all
// three are hidden but the delay object, as in the delay.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Engine/Core/GameObject.h"

namespace Brantel::FreePrize::Components {

class EnableIfPrizeAvailable : public GameObjects::Components::AbstractClasses::RunOnState {
public:
    Engine::Ref<Engine::GameObject> PrizeAvailableGameObject;
    Engine::Ref<Engine::GameObject> PrizeCountdownGameObject;
    Engine::Ref<Engine::GameObject> DelayGameObject;

    void RunMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::FreePrize::Components
