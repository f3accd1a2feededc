/*
 * Writes the time left to the free prize into a text widget. Awake finds the widget and registers
 * for language changes, and OnDestroy takes that registration back. RunMethod does the writing,
 * called either by the base at the moment Run selects or by a language change.
 */
#include "Brantel/FreePrize/Components/TimeToFreePrizeDisplay.h"

#include "Brantel/FreePrize/Components/FreePrizeManager.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <chrono>

namespace Brantel::FreePrize::Components {

using GameStructure::GameManager;
using Localisation::Messages::LocalisationChangedMessage;

void TimeToFreePrizeDisplay::Awake()
{
    // Must come before the base Awake, which calls RunMethod at once when Run is OnAwake; with
    // _text still empty that call would return without writing.
    _text = Engine::Ref<Engine::Text>(gameObject()->GetComponent<Engine::Text>());
    _listening = GameManager::SafeAddListener(typeid(LocalisationChangedMessage),
                                              {this, &TimeToFreePrizeDisplay::LocalisationChanged});
    RunOnState::Awake();
}

void TimeToFreePrizeDisplay::OnDestroy()
{
    // Removal names the same message type and method as Awake did, and is skipped when _listening
    // shows that no registration was made.
    if (_listening)
        GameManager::SafeRemoveListener(typeid(LocalisationChangedMessage),
                                        {this, &TimeToFreePrizeDisplay::LocalisationChanged});
    _listening = false;
    RunOnState::OnDestroy();
}

bool TimeToFreePrizeDisplay::LocalisationChanged(Messaging::BaseMessage& message)
{
    (void)message;
    // A new language rewrites the text at once, whatever Run is set to.
    RunMethod();
    return true;
}

void TimeToFreePrizeDisplay::RunMethod()
{
    Engine::Text* text = _text.get();
    if (!text || !FreePrizeManager::IsActive())
        return;
    using namespace std::chrono;
    // A prize that is already waiting reads as no time left rather than as negative parts.
    const auto left = std::max(floor<seconds>(FreePrizeManager::Instance()->GetTimeToPrize()), seconds::zero());
    // Each part is the total in its unit with the larger units taken off. For 93784 seconds (1
    // day, 2 hours, 3 minutes, 4 seconds) the parts are 2, 3 and 4; the day is not shown.
    const auto hoursOfDay = duration_cast<hours>(left).count() % 24;
    const auto minutesPart = duration_cast<minutes>(left).count() % 60;
    const auto secondsPart = left.count() % 60;
    // When no formatted text comes back, the key itself is shown.
    text->SetText(Localisation::GlobalLocalisation::FormatText(
                      "FreePrize.NewPrize", {static_cast<int32_t>(hoursOfDay), static_cast<int32_t>(minutesPart),
                                             static_cast<int32_t>(secondsPart)})
                      .value_or("FreePrize.NewPrize"));
}

void TimeToFreePrizeDisplay::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<TimeToFreePrizeDisplay, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.FreePrize.Components.TimeToFreePrizeDisplay");
}

} // namespace Brantel::FreePrize::Components
