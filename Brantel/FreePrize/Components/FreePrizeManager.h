#pragma once
// The timed gift of coins: after a random delay a countdown runs, and when it ends the player
// may open the prize dialog and collect a random amount; collecting starts the next cycle. The
// two moments of the cycle are wall-clock times in UTC, stored in the preferences store and,
// with SaveAcrossRestarts, read back at the next start.
//
// A wall clock moved backwards would stretch the wait; the manager keeps it within reach (see
// KeepScheduleWithinReach), so a prize is never offered early and never put out of reach.

#include "Brantel/GameObjects/Components/SingletonPersistant.h"
#include "Brantel/FreePrize/InvariantDateText.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/FieldInfo.h"

#include <chrono>
#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {
class DialogInstance;
}

namespace Brantel::FreePrize::Components {

class FreePrizeManager : public GameObjects::Components::SingletonPersistant<FreePrizeManager> {
public:
    using TimeSpan = std::chrono::system_clock::duration;

    /// The manager's own range of two ints.
    struct MinMax {
        int32_t Min = 0;
        int32_t Max = 0;

        friend bool operator==(const MinMax&, const MinMax&) = default;
        static void DescribeFields(Engine::RecordFields<MinMax>& fields)
        {
            fields.Field("Min", &MinMax::Min).Field("Max", &MinMax::Max);
        }
    };

    static constexpr const char* NextCountdownStartKey = "FreePrize.NextCountdownStart";
    static constexpr const char* NextPrizeKey = "FreePrize.NextPrize";

    // Designer settings ------------------------------------------------------------------
    /// Seconds from the end of one cycle to the start of the next countdown, both ends drawn.
    MinMax DelayRangeToNextCountdown{0, 0};
    /// Seconds the countdown lasts, both ends drawn.
    MinMax TimeRangeToNextPrize{600, 1800};
    /// Whether a running cycle survives a restart.
    bool SaveAcrossRestarts = false;
    /// Coins a prize gives: from Min up to, not including, Max.
    MinMax ValueRange{10, 20};
    /// Played when the prize is collected (none: silent).
    Engine::Ref<Engine::AudioClip> PrizeDialogClosedAudioClip;
    /// Content placed in the prize dialog (none: the plain dialog).
    Engine::Ref<Engine::GameObject> ContentPrefab;
    Engine::Ref<Engine::AnimatorController> ContentAnimatorController;
    /// The content brings its own buttons, so the dialog adds none.
    bool ContentShowsButtons = false;

    // State --------------------------------------------------------------------------------
    /// When the countdown starts (the end of the delay), UTC.
    DateTime NextCountdownStart{};
    /// When the prize can be collected, UTC.
    DateTime NextFreePrizeAvailable{};
    bool IsShowingFreePrizeDialog = false;
    /// Coins the next prize gives.
    int32_t CurrentPrizeAmount = 0;

    // Operations -------------------------------------------------------------------------
    /// NextCountdownStart - now.
    TimeSpan GetTimeToCountdown() const;
    /// NextFreePrizeAvailable - now.
    TimeSpan GetTimeToPrize() const;
    /// The time to the prize is 0 or less.
    bool IsPrizeAvailable() const;
    /// The countdown has started and the prize is not available yet.
    bool IsCountingDown() const;

    /// Draws a new amount and a new delay and countdown from now, then saves.
    void StartNewCountdown();
    /// Both moments become now, then saves.
    void MakePrizeAvailable();
    /// Draws CurrentPrizeAmount from ValueRange.
    void SetCurrentPrizeAmount();
    /// Opens the prize dialog unless one is open (whatever the time to the prize).
    void ShowFreePrizeDialog();
    /// The prize dialog closed: pays the prize and starts the next cycle.
    void ShowFreePrizeDone(UI::Dialogs::Components::DialogInstance& dialog);

    /// After the clock has been moved back, pulls the moments back so that the wait left is no
    /// longer than it was (within a run) or than the longest cycle the ranges allow (after a
    /// restart); saves when it moved them. Runs at set-up and every frame.
    void KeepScheduleWithinReach();

    void GameSetup() override;
    void SaveState() override;
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    /// Reads a stored moment; none (logged) when the stored text is not in the stored form.
    static std::optional<DateTime> ReadMoment(const char* key, DateTime fallback);

    /// The wall clock at the last check, to tell a clock moved back.
    DateTime m_lastSeenNow{};
};

} // namespace Brantel::FreePrize::Components
