#pragma once
// Shows the time left to the free prize on the text widget of its own scene object, as the
// text "FreePrize.NewPrize" with the hours (of the day), minutes and seconds; again whenever
// the language changes.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Engine/UI/Text.h"

namespace Brantel::Messaging {
class BaseMessage;
}

namespace Brantel::FreePrize::Components {

class TimeToFreePrizeDisplay : public GameObjects::Components::AbstractClasses::RunOnState {
public:
    /// Takes the text widget and starts listening for language changes before the base runs.
    void Awake() override;
    void OnDestroy() override;
    void RunMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool LocalisationChanged(Messaging::BaseMessage& message);

    Engine::Ref<Engine::Text> _text;
    bool _listening = false;
};

} // namespace Brantel::FreePrize::Components
