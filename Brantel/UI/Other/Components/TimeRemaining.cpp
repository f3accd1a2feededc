/*
 * Polls the level's running time each frame and acts only when the whole second to show differs
 * from the last one shown. Without an animator the text changes at once. With one, Update starts
 * an animation and then waits: the animation has to call UpdateDisplay to change the text and
 * UpdateCompleted to let Update look at the time again.
 */
#include "Brantel/UI/Other/Components/TimeRemaining.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/UI/Other/Components/AbstractClasses/DisplayText.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>

namespace Brantel::UI::Other::Components {

using GameStructure::GameManager;
using GameStructure::Levels::LevelManager;

void TimeRemaining::Start()
{
    // Resolved once, so a later change of LocalisationKey has no effect.
    m_format = AbstractClasses::DisplayText::FormatFor(LocalisationKey);
    if (!Text)
        Text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    if (LimitFromLevelTimeTarget && GameManager::IsActive()) {
        auto* levels = GameManager::Instance()->Levels();
        // Limit keeps its configured value when no level is selected.
        if (auto* level = levels ? levels->Selected() : nullptr)
            Limit = static_cast<int32_t>(level->TimeTarget);
    }
    UpdateDisplay();
}

int32_t TimeRemaining::GetSecondsToShow() const
{
    const float running = LevelManager::IsActive() ? LevelManager::Instance()->SecondsRunning() : 0;
    if (CounterMode == CounterModeType::Down) {
        // Dropping the fraction of the running time rounds the remainder up: with Limit 60, 12.7
        // seconds shows 48, and 0 appears only at 60.
        const int32_t left = Limit - static_cast<int32_t>(running);
        return left < 1 ? 0 : left;
    }
    // Limit caps the count, so its default of 0 holds the display at 0.
    return std::min(static_cast<int32_t>(running), Limit);
}

void TimeRemaining::UpdateDisplay()
{
    // Read afresh, so a call from an animation shows the second current at that moment, not the
    // one that started it.
    m_lastShown = GetSecondsToShow();
    AbstractClasses::DisplayText::Show(Text.get(), m_format, m_lastShown);
}

void TimeRemaining::Update()
{
    if (m_isUpdating)
        return;
    const int32_t seconds = GetSecondsToShow();
    if (seconds == m_lastShown)
        return;
    // Set before playing, so the following frames do not restart the animation.
    m_isUpdating = true;
    Engine::Animator* animator = UpdateSettings.Animator.get();
    if (!animator) {
        UpdateDisplay();
        m_isUpdating = false;
        return;
    }
    animator->Play(seconds > m_lastShown ? "TotalScoreIncreased" : "TotalScoreDecreased");
}

void TimeRemaining::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<CounterModeType>("Brantel.UI.Other.Components.TimeRemaining.CounterModeType",
                                   {{"Up", CounterModeType::Up}, {"Down", CounterModeType::Down}});
    registry.Class<TimeRemaining, Engine::MonoBehaviour>("Brantel.UI.Other.Components.TimeRemaining")
        .Field("CounterMode", &TimeRemaining::CounterMode)
        .Field("LimitFromLevelTimeTarget", &TimeRemaining::LimitFromLevelTimeTarget)
        .Field("Limit", &TimeRemaining::Limit)
        .Field("Text", &TimeRemaining::Text)
        .Field("LocalisationKey", &TimeRemaining::LocalisationKey)
        .Field("UpdateSettings", &TimeRemaining::UpdateSettings)
        .Method("UpdateDisplay", &TimeRemaining::UpdateDisplay)
        .Method("UpdateCompleted", &TimeRemaining::UpdateCompleted);
}

} // namespace Brantel::UI::Other::Components
