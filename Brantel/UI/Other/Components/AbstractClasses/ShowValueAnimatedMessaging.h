#pragma once
// A text that shows a number arriving in TM messages. With an animator, a change first plays
// its "Increased" or "Decreased" effect; the effect calls UpdateDisplay when the new number
// should appear and UpdateCompleted when it ends, and UpdateMode decides what happens to values
// that arrive meanwhile. Without an animator every new value is shown at once.

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Brantel/UI/Other/Components/AbstractClasses/DisplayText.h"
#include "Brantel/UI/Other/Components/AbstractClasses/UpdateModeType.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"

#include <deque>
#include <optional>
#include <string>

namespace Brantel::UI::Other::Components::AbstractClasses {

template <class T, class TM>
class ShowValueAnimatedMessaging : public Brantel::Messaging::Components::AbstractClasses::RunOnMessage<TM> {
    using Base = Brantel::Messaging::Components::AbstractClasses::RunOnMessage<TM>;

public:
    /// Where the value is shown; unset: the text widget on this object.
    Engine::Ref<Engine::Text> Text;
    /// Key of a format text with {0} for the value; none or empty: the bare value.
    std::optional<std::string> LocalisationKey;
    /// Plays the change effect; unset: values are shown at once.
    Engine::Ref<Engine::Animator> Animator;
    UpdateModeType UpdateMode = UpdateModeType::Aggregated;

    /// Shows the current value at once and starts following the messages.
    void Start() override
    {
        if (!Text)
            Text = Engine::Ref<Engine::Text>(this->gameObject()->template GetComponent<Engine::Text>());
        _localisationString = DisplayText::FormatFor(LocalisationKey);
        _valuesPendingDisplay.clear();
        _valuesPendingDisplay.push_back(GetValueFromMessage(nullptr));
        UpdateDisplay();
        _localisationHandlerAdded = GameStructure::GameManager::SafeAddListener(
            typeid(Localisation::Messages::LocalisationChangedMessage), LocalisationListener());
        Base::Start();
    }

    void OnDestroy() override
    {
        if (_localisationHandlerAdded)
            GameStructure::GameManager::SafeRemoveListener(typeid(Localisation::Messages::LocalisationChangedMessage),
                                                           LocalisationListener());
        _localisationHandlerAdded = false;
        Base::OnDestroy();
    }

    /// Takes the message's value; always handled.
    bool RunMethod(TM* message) override
    {
        const T value = GetValueFromMessage(message);
        if (!Animator) {
            if (value == _currentlyDisplayedValue)
                return true;
            _valuesPendingDisplay.push_back(value);
            UpdateDisplay();
            return true;
        }
        if (UpdateMode == UpdateModeType::Queued) {
            const T& compareWith = _valuesPendingDisplay.empty() ? _currentlyDisplayedValue : _lastQueuedItem;
            if (value != compareWith) {
                _valuesPendingDisplay.push_back(value);
                _lastQueuedItem = value;
            }
        } else {
            _valuesPendingDisplay.clear();
            _valuesPendingDisplay.push_back(value);
        }
        ProcessQueuedMessages();
        return true;
    }

    /// The value a message carries, or the current one for none.
    virtual T GetValueFromMessage(TM* message) = 0;

    /// Starts the effect for the first pending value when the mode allows one now.
    void ProcessQueuedMessages()
    {
        if (_valuesPendingDisplay.empty())
            return;
        if (UpdateMode != UpdateModeType::Immediate && _isAnimationRunning)
            return;
        const T& next = _valuesPendingDisplay.front();
        if (next == _currentlyDisplayedValue)
            return;
        if (Engine::Animator* animator = Animator.get())
            animator->SetTrigger(_currentlyDisplayedValue < next ? "Increased" : "Decreased");
        _isAnimationRunning = true;
    }

    /// Shows the first pending value; called by the effect when the number should change.
    void UpdateDisplay()
    {
        if (_valuesPendingDisplay.empty())
            return;
        _currentlyDisplayedValue = _valuesPendingDisplay.front();
        _valuesPendingDisplay.pop_front();
        RefreshDisplayedValue();
    }

    /// Rewrites the text from the displayed value.
    void RefreshDisplayedValue() { DisplayText::Show(Text.get(), _localisationString, _currentlyDisplayedValue); }

    /// Ends the effect and starts the next one; called by the effect when it ends.
    void UpdateCompleted()
    {
        _isAnimationRunning = false;
        ProcessQueuedMessages();
    }

    /// Re-reads the format and rewrites the text without an effect; always handled.
    bool LocalisationChangedHandler(Brantel::Messaging::BaseMessage& message)
    {
        (void)message;
        _localisationString = DisplayText::FormatFor(LocalisationKey);
        RefreshDisplayedValue();
        return true;
    }

    const T& CurrentlyDisplayedValue() const { return _currentlyDisplayedValue; }
    bool IsAnimationRunning() const { return _isAnimationRunning; }
    size_t PendingCount() const { return _valuesPendingDisplay.size(); }

    /// Adds the designer fields and the effect's callbacks to a concrete display's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterMembers(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Text", &ShowValueAnimatedMessaging::Text)
            .Field("LocalisationKey", &ShowValueAnimatedMessaging::LocalisationKey)
            .Field("Animator", &ShowValueAnimatedMessaging::Animator)
            .Field("UpdateMode", &ShowValueAnimatedMessaging::UpdateMode)
            .Method("UpdateDisplay", &ShowValueAnimatedMessaging::UpdateDisplay)
            .Method("UpdateCompleted", &ShowValueAnimatedMessaging::UpdateCompleted)
            .Method("RefreshDisplayedValue", &ShowValueAnimatedMessaging::RefreshDisplayedValue)
            .Method("ProcessQueuedMessages", &ShowValueAnimatedMessaging::ProcessQueuedMessages);
    }

private:
    Brantel::Messaging::MessageListenerDelegate LocalisationListener()
    {
        return Brantel::Messaging::MessageListenerDelegate::Bind<
            &ShowValueAnimatedMessaging::LocalisationChangedHandler>(this);
    }

    std::optional<std::string> _localisationString;
    bool _localisationHandlerAdded = false;
    bool _isAnimationRunning = false;
    std::deque<T> _valuesPendingDisplay;
    T _lastQueuedItem{};
    T _currentlyDisplayedValue{};
};

} // namespace Brantel::UI::Other::Components::AbstractClasses
