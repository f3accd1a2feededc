#pragma once
// The polling form of the animated display: a subclass answers GetLatestValue and the display
// looks at it every frame, playing the "Increased" or "Decreased" effect of its animator for a
// change as ShowValueAnimatedMessaging does for a message.

#include "Brantel/UI/Other/Components/AbstractClasses/DisplayText.h"
#include "Brantel/UI/Other/Components/AbstractClasses/UpdateModeType.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"

#include <deque>
#include <optional>
#include <string>

namespace Brantel::UI::Other::Components::AbstractClasses {

template <class T>
class ShowValueAnimated : public Engine::MonoBehaviour {
public:
    /// Where the value is shown; unset: the text widget on this object.
    Engine::Ref<Engine::Text> Text;
    /// Key of a format text with {0} for the value; none or empty: the bare value.
    std::optional<std::string> LocalisationKey;
    /// Plays the change effect; unset: values are shown at once.
    Engine::Ref<Engine::Animator> Animator;
    UpdateModeType UpdateMode = UpdateModeType::Aggregated;

    /// The value to show now.
    virtual T GetLatestValue() = 0;

    void Start() override
    {
        if (!Text)
            Text = Engine::Ref<Engine::Text>(gameObject()->template GetComponent<Engine::Text>());
        _localisationString = DisplayText::FormatFor(LocalisationKey);
        _valuesPendingDisplay.clear();
        _nextValue = GetLatestValue();
        UpdateDisplay();
    }

    void Update() override
    {
        const T latest = GetLatestValue();
        if (latest == _currentlyDisplayedValue && _valuesPendingDisplay.empty())
            return;
        Engine::Animator* animator = Animator.get();
        if (!animator) {
            _nextValue = latest;
            UpdateDisplay();
            UpdateCompleted();
            return;
        }
        switch (UpdateMode) {
        case UpdateModeType::Queued:
            if (latest != _currentlyDisplayedValue &&
                (_valuesPendingDisplay.empty() || _valuesPendingDisplay.back() != latest))
                _valuesPendingDisplay.push_back(latest);
            if (_isAnimationRunning || _valuesPendingDisplay.empty())
                return;
            _nextValue = _valuesPendingDisplay.front();
            _valuesPendingDisplay.pop_front();
            break;
        case UpdateModeType::Aggregated:
            if (_isAnimationRunning)
                return;
            _nextValue = latest;
            break;
        case UpdateModeType::Immediate:
            if (_nextValue == latest)
                return;
            _nextValue = latest;
            break;
        }
        if (_currentlyDisplayedValue < _nextValue)
            animator->SetTrigger("Increased");
        else if (_nextValue < _currentlyDisplayedValue)
            animator->SetTrigger("Decreased");
        else
            return;
        _isAnimationRunning = true;
    }

    /// Shows the next value; called by the effect when the number should change.
    void UpdateDisplay()
    {
        _currentlyDisplayedValue = _nextValue;
        DisplayText::Show(Text.get(), _localisationString, _currentlyDisplayedValue);
    }

    /// Ends the effect; called by the effect when it ends.
    void UpdateCompleted() { _isAnimationRunning = false; }

    const T& CurrentlyDisplayedValue() const { return _currentlyDisplayedValue; }
    bool IsAnimationRunning() const { return _isAnimationRunning; }

    /// Adds the designer fields and the effect's callbacks to a concrete display's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterMembers(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Text", &ShowValueAnimated::Text)
            .Field("LocalisationKey", &ShowValueAnimated::LocalisationKey)
            .Field("Animator", &ShowValueAnimated::Animator)
            .Field("UpdateMode", &ShowValueAnimated::UpdateMode)
            .Method("UpdateDisplay", &ShowValueAnimated::UpdateDisplay)
            .Method("UpdateCompleted", &ShowValueAnimated::UpdateCompleted);
    }

private:
    std::optional<std::string> _localisationString;
    bool _isAnimationRunning = false;
    std::deque<T> _valuesPendingDisplay;
    T _currentlyDisplayedValue{};
    T _nextValue{};
};

} // namespace Brantel::UI::Other::Components::AbstractClasses
