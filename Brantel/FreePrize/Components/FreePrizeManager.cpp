/*
 * Runs a free prize in cycles on the wall clock: a delay, a countdown, then a prize that waits.
 * The moments NextCountdownStart and NextFreePrizeAvailable hold the schedule, and the state
 * queries compare them with the current time. GameSetup restores both from the preferences or
 * starts a fresh cycle, and Update corrects them when the clock goes back. ShowFreePrizeDialog
 * opens the dialog, and its closing callback pays the coins and starts the next cycle.
 */
#include "Brantel/FreePrize/Components/FreePrizeManager.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace Brantel::FreePrize::Components {

using GameStructure::GameManager;
using Localisation::GlobalLocalisation;
using Preferences::PreferencesFactory;
using UI::Dialogs::Components::DialogButtonsType;
using UI::Dialogs::Components::DialogInstance;
using UI::Dialogs::Components::DialogManager;

namespace {

DateTime Now() { return Engine::WallClock::Now(); }

/// A uniformly drawn int from Min to Max, both included (Min when the range is reversed).
int32_t DrawInclusive(FreePrizeManager::MinMax range)
{
    // The distribution below requires Min not to exceed Max, so a reversed range must not reach
    // it.
    if (range.Max <= range.Min)
        return range.Min;
    return std::uniform_int_distribution<int32_t>(range.Min, range.Max)(Engine::Random::Generator());
}

/// The longest delay plus countdown the ranges allow, never negative.
FreePrizeManager::TimeSpan LongestCycle(const FreePrizeManager& manager)
{
    // Both limits are widened to 64 bits before they are added, so two large maxima do not
    // overflow.
    const int64_t delay = std::max<int64_t>(0, manager.DelayRangeToNextCountdown.Max);
    const int64_t countdown = std::max<int64_t>(0, manager.TimeRangeToNextPrize.Max);
    return std::chrono::seconds(delay + countdown);
}

} // namespace

FreePrizeManager::TimeSpan FreePrizeManager::GetTimeToCountdown() const { return NextCountdownStart - Now(); }

FreePrizeManager::TimeSpan FreePrizeManager::GetTimeToPrize() const { return NextFreePrizeAvailable - Now(); }

bool FreePrizeManager::IsPrizeAvailable() const { return GetTimeToPrize() <= TimeSpan::zero(); }

// The countdown includes its start and excludes its end. With a start at 10:00 and the prize at
// 10:05, 09:59 is still the delay, 10:02 counts down, and at 10:05 the prize is available.
bool FreePrizeManager::IsCountingDown() const
{
    return GetTimeToPrize() > TimeSpan::zero() && GetTimeToCountdown() <= TimeSpan::zero();
}

void FreePrizeManager::GameSetup()
{
    SingletonPersistant::GameSetup();
    // Must be set before KeepScheduleWithinReach runs, which would otherwise compare the clock
    // with a moment not taken in this run.
    m_lastSeenNow = Now();
    if (!SaveAcrossRestarts || !PreferencesFactory::HasKey(NextCountdownStartKey)) {
        StartNewCountdown();
        return;
    }
    const std::optional<DateTime> countdownStart = ReadMoment(NextCountdownStartKey, Now());
    const std::optional<DateTime> prize = ReadMoment(NextPrizeKey, NextFreePrizeAvailable);
    if (!countdownStart || !prize) {
        // Unreadable moments cannot be trusted either way: begin a fresh cycle.
        StartNewCountdown();
        return;
    }
    NextCountdownStart = *countdownStart;
    NextFreePrizeAvailable = *prize;
    // The amount is not read back with the moments; a restored schedule gets a newly drawn one.
    SetCurrentPrizeAmount();
    KeepScheduleWithinReach();
}

// A missing key gives the fallback, while a stored text that does not parse gives no value, which
// makes GameSetup start a new cycle.
std::optional<DateTime> FreePrizeManager::ReadMoment(const char* key, DateTime fallback)
{
    if (!PreferencesFactory::HasKey(key))
        return fallback;
    const std::string text = PreferencesFactory::GetString(key);
    std::optional<DateTime> moment = ParseInvariantDate(text);
    if (!moment)
        Engine::Log::Error(fmt::format("FreePrize: the stored value '{0}' of preference '{1}' is not a date in the "
                                       "form MM/dd/yyyy HH:mm:ss; a new prize cycle starts",
                                       text, key));
    return moment;
}

void FreePrizeManager::SetCurrentPrizeAmount()
{
    CurrentPrizeAmount = Engine::Random::Range(ValueRange.Min, ValueRange.Max);
}

void FreePrizeManager::StartNewCountdown()
{
    SetCurrentPrizeAmount();
    NextCountdownStart = Now() + std::chrono::seconds(DrawInclusive(DelayRangeToNextCountdown));
    // The countdown's length is added to its start, not to now: a delay of 60 and a countdown of
    // 300 put the prize 360 seconds ahead.
    NextFreePrizeAvailable = NextCountdownStart + std::chrono::seconds(DrawInclusive(TimeRangeToNextPrize));
    SaveState();
}

void FreePrizeManager::MakePrizeAvailable()
{
    NextCountdownStart = Now();
    // Copies the first moment instead of reading the clock again, so both are equal and the
    // countdown has no length. The prize amount stays as it was.
    NextFreePrizeAvailable = NextCountdownStart;
    SaveState();
}

void FreePrizeManager::SaveState()
{
    SingletonPersistant::SaveState();
    // Written even when SaveAcrossRestarts is off; GameSetup then ignores the stored values.
    PreferencesFactory::SetString(NextCountdownStartKey, FormatInvariantDate(NextCountdownStart));
    PreferencesFactory::SetString(NextPrizeKey, FormatInvariantDate(NextFreePrizeAvailable));
    PreferencesFactory::Save();
}

// Moves the schedule earlier when the clock was set back. With 300 seconds left and the clock set
// back by 3600, the prize would be 3900 away; pulling it back by 3600 leaves 300 again. After a
// restart the size of the step is unknown, so only the excess goes: a wait of 4000 with a longest
// cycle of 600 is pulled back by 3400.
void FreePrizeManager::KeepScheduleWithinReach()
{
    const DateTime now = Now();
    TimeSpan pullBack = TimeSpan::zero();
    // Within a run: the clock went back by a known amount, so the wait keeps what was left of it.
    if (now < m_lastSeenNow)
        pullBack = m_lastSeenNow - now;
    // Updated before the early return below, so one step back of the clock is counted once.
    m_lastSeenNow = now;
    // Whatever happened before (a restart after the clock moved back): no wait outlasts the
    // longest cycle the ranges can draw.
    const TimeSpan beyondReach = (NextFreePrizeAvailable - pullBack - now) - LongestCycle(*this);
    if (beyondReach > TimeSpan::zero())
        pullBack += beyondReach;
    if (pullBack <= TimeSpan::zero() || NextFreePrizeAvailable - now <= TimeSpan::zero())
        return;
    // Only a wait still to come moves, and never past now: a prize that was waiting before the
    // clock went back is waiting again, no earlier prize is made.
    pullBack = std::min(pullBack, NextFreePrizeAvailable - now);
    // Both moments move by the same amount, which keeps the countdown's length. The state is saved
    // only here, after a real change, because this method runs every frame.
    NextCountdownStart -= pullBack;
    NextFreePrizeAvailable -= pullBack;
    SaveState();
}

void FreePrizeManager::Update()
{
    // The step back is measured from the previous call, so calling this each frame keeps the
    // measured amount close to the real one.
    if (IsRegistered())
        KeepScheduleWithinReach();
}

void FreePrizeManager::ShowFreePrizeDialog()
{
    // The flag stays set until ShowFreePrizeDone clears it, so repeated calls cannot open a second
    // dialog and pay twice.
    if (IsShowingFreePrizeDialog)
        return;
    DialogManager* dialogs = DialogManager::IsActive() ? DialogManager::Instance() : nullptr;
    DialogInstance* dialog = dialogs ? dialogs->Create(nullptr, std::nullopt, ContentPrefab.get(), std::nullopt, 2,
                                                       ContentAnimatorController)
                                     : nullptr;
    if (!dialog)
        return; // nothing opened, so nothing is marked open either
    IsShowingFreePrizeDialog = true;
    // When no text is found, the key itself is shown.
    const std::string title =
        GlobalLocalisation::GetText("FreePrize.Title", std::nullopt, true).value_or("FreePrize.Title");
    const std::string text =
        GlobalLocalisation::FormatText("FreePrize.Text1", {CurrentPrizeAmount}).value_or("FreePrize.Text1");
    // The callback runs later, when the manager may be gone; the reference then tests false, where
    // a captured plain pointer would dangle.
    Engine::Ref<FreePrizeManager> self(this);
    dialog->Show(
        title, std::nullopt, text, std::nullopt, std::nullopt, std::string("FreePrize.Text2"), {},
        [self](DialogInstance& closed) {
            if (self)
                self->ShowFreePrizeDone(closed);
        },
        true, ContentShowsButtons ? DialogButtonsType::Custom : DialogButtonsType::Ok);
}

// The order matters: the coins are added before the player's preferences are updated, and both
// come before StartNewCountdown, which draws a new CurrentPrizeAmount. Without a player no coins
// are added, but the next cycle still starts.
void FreePrizeManager::ShowFreePrizeDone(DialogInstance& dialog)
{
    (void)dialog;
    GameManager* game = GameManager::IsActive() ? GameManager::Instance() : nullptr;
    auto* player = game ? game->Player() : nullptr;
    if (player)
        player->AddCoins(CurrentPrizeAmount);
    if (game && PrizeDialogClosedAudioClip)
        game->PlayEffect(PrizeDialogClosedAudioClip.get(), 1, 1);
    if (player)
        player->UpdatePlayerPrefs();
    StartNewCountdown();
    IsShowingFreePrizeDialog = false;
}

void FreePrizeManager::RegisterType(Engine::TypeRegistry& registry)
{
    // Registers the settings and three methods by name; the two moments, the current amount and
    // the dialog flag are run-time state and are left out.
    registry.Class<FreePrizeManager, Engine::MonoBehaviour>("Brantel.FreePrize.Components.FreePrizeManager")
        .Field("DelayRangeToNextCountdown", &FreePrizeManager::DelayRangeToNextCountdown)
        .Field("TimeRangeToNextPrize", &FreePrizeManager::TimeRangeToNextPrize)
        .Field("SaveAcrossRestarts", &FreePrizeManager::SaveAcrossRestarts)
        .Field("ValueRange", &FreePrizeManager::ValueRange)
        .Field("PrizeDialogClosedAudioClip", &FreePrizeManager::PrizeDialogClosedAudioClip)
        .Field("ContentPrefab", &FreePrizeManager::ContentPrefab)
        .Field("ContentAnimatorController", &FreePrizeManager::ContentAnimatorController)
        .Field("ContentShowsButtons", &FreePrizeManager::ContentShowsButtons)
        .Method("ShowFreePrizeDialog", &FreePrizeManager::ShowFreePrizeDialog)
        .Method("MakePrizeAvailable", &FreePrizeManager::MakePrizeAvailable)
        .Method("StartNewCountdown", &FreePrizeManager::StartNewCountdown);
}

} // namespace Brantel::FreePrize::Components
