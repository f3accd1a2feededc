/*
 * Writes a counter's values into the Text component of the same object, using a format string
 * resolved ahead of time. Awake caches the component and the format, and RunMethod only reads
 * them, so a changed format shows only after CacheFormat runs again. While enabled, the component
 * listens for language changes, which refresh the cache and redraw.
 */
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Text/CompositeFormat.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

using Game::ObjectModel::CounterConfiguration;
using Localisation::Messages::LocalisationChangedMessage;

void ShowGameItemCounter::Awake()
{
    GameItemContextBaseSelectableTypeRunnableCounter::Awake();
    _textComponent = Engine::Ref<Engine::Text>(gameObject()->GetComponent<Engine::Text>());
    CacheFormat();
}

void ShowGameItemCounter::CacheFormat()
{
    _cachedText = _text.GetValue();
    // An empty format is stored as no value, so RunMethod needs one test to choose the plain
    // amount.
    if (_cachedText && _cachedText->empty())
        _cachedText.reset();
}

void ShowGameItemCounter::OnEnable()
{
    GameItemContextBaseSelectableTypeRunnableCounter::OnEnable();
    // The result is kept so that OnDisable removes the listener only if this call reported
    // success.
    _localisationHandlerAdded = GameManager::SafeAddListener(typeid(LocalisationChangedMessage),
                                                             {this, &ShowGameItemCounter::LocalisationChangedHandler});
}

void ShowGameItemCounter::OnDisable()
{
    if (_localisationHandlerAdded)
        GameManager::SafeRemoveListener(typeid(LocalisationChangedMessage),
                                        {this, &ShowGameItemCounter::LocalisationChangedHandler});
    // Cleared so that a repeated OnDisable does not remove the listener a second time.
    _localisationHandlerAdded = false;
    GameItemContextBaseSelectableTypeRunnableCounter::OnDisable();
}

bool ShowGameItemCounter::LocalisationChangedHandler(Messaging::BaseMessage& message)
{
    (void)message;
    // The cache must be refreshed before the run, or the text would be rewritten with the previous
    // language's format.
    CacheFormat();
    Run(false);
    return true;
}

void ShowGameItemCounter::RunMethod(bool isStart)
{
    (void)isStart;
    const ObjectModel::Counter* counter = CounterReference();
    Engine::Text* text = _textComponent.get();
    if (!counter || !text)
        return;
    const CounterConfiguration& configuration = counter->Configuration();
    const bool isFloat = configuration.CounterType == CounterConfiguration::CounterTypeEnum::Float;
    // A normalised amount of 0.375 becomes 37.5; any rounding is left to the format.
    const float percent = counter->GetNormalisedAmount() * 100.0f;
    // Both branches pass their values in the same order, so one format serves either counter type:
    // "{0}/{5}" with an int amount of 3 and a maximum of 10 gives "3/10". The percentage is a
    // float in both.
    if (_cachedText) {
        if (isFloat)
            text->SetText(Text::CompositeFormat::Format(
                *_cachedText,
                {counter->FloatAmount(), counter->FloatAmountBest(), counter->FloatAmountSaved(),
                 counter->FloatAmountBestSaved(), configuration.FloatMinimum, configuration.FloatMaximum, percent}));
        else
            text->SetText(Text::CompositeFormat::Format(*_cachedText,
                                                        {counter->IntAmount(), counter->IntAmountBest(),
                                                         counter->IntAmountSaved(), counter->IntAmountBestSaved(),
                                                         configuration.IntMinimum, configuration.IntMaximum, percent}));
        return;
    }
    // Without a format, a float amount of 2.5 shows as "2.50" and an int amount of 7 as "7".
    text->SetText(isFloat ? Text::CompositeFormat::Format("{0:n2}", {counter->FloatAmount()})
                          : std::to_string(counter->IntAmount()));
}

void ShowGameItemCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<ShowGameItemCounter, GameItemContextBaseSelectableTypeRunnableCounter>(
            "Brantel.GameStructure.GameItems.Components.AbstractClasses.ShowGameItemCounter")
        .Field("Text", &ShowGameItemCounter::_text);
}

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
