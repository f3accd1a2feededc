/*
 * Tests the free prize cycle: a delay, then a countdown, then a prize that stays available until
 * it is claimed, which begins the next cycle. The tests set the wall clock themselves and read the
 * result from the manager, from the two moments it stores in the preferences, and from the
 * displays in the shop scene. Restarting the runtime with the preferences kept stands for closing
 * and reopening the game. The shop's manager uses fixed times, 60 s of delay and 600 s of
 * countdown, so many expectations come down to 660 s.
 */
#include "Brantel/FreePrize/Components/EnableIfPrizeAvailable.h"
#include "Brantel/FreePrize/Components/TimeToFreePrizeDisplay.h"
#include "Brantel/FreePrize/InvariantDateText.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/Time.h"

#include "FreePrizeTestSupport.h"

#include <chrono>
#include <set>
#include <string>

using Brantel::FreePrize::FormatInvariantDate;
using Brantel::Preferences::PreferencesFactory;
using Engine::LogType;
using namespace std::chrono_literals;

namespace {

using FreePrizeTesting::DialogInstance;
using FreePrizeTesting::DialogManager;
using FreePrizeTesting::FreePrizeManager;

class FreePrizeManagerTest : public FreePrizeTesting::ShopSceneTest {
protected:
    /// A manager with the defaults of a new component, created as a scene load creates it.
    FreePrizeManager* MakeDefaultManager(const std::function<void(FreePrizeManager&)>& configure = {})
    {
        runtime().BeginBatch();
        auto* manager = Engine::GameObject::Create("FreePrize")->AddComponent<FreePrizeManager>();
        // Runs inside the batch, so the manager sees the changed settings when it starts its first
        // cycle at EndBatch.
        if (configure)
            configure(*manager);
        runtime().EndBatch();
        return manager;
    }

    static bool StateShown(const std::string& name)
    {
        Engine::GameObject* state = Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(
            Engine::GameObject::Find("PrizeState"), name, true);
        // A state object that cannot be found reads as not shown, the same as an inactive one.
        return state && state->activeSelf();
    }

    // The fallback text makes a key that was never written stand out from a stored value.
    static std::string Stored(const char* key) { return PreferencesFactory::GetString(key, "<none>"); }
    static std::string TimeShown()
    {
        return Engine::GameObject::Find("TimeToPrize")->GetComponent<Engine::Text>()->text();
    }
};

TEST_F(FreePrizeManagerTest, DefaultsCountDownAtOnceAndStoreBothMomentsInTheTextForm)
{
    std::set<int64_t> waits;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding before the manager is created makes its drawn countdown repeatable for each
        // pass.
        Engine::Random::InitState(seed);
        FreePrizeManager* manager = MakeDefaultManager();
        const int64_t wait = std::chrono::duration_cast<std::chrono::seconds>(manager->GetTimeToPrize()).count();
        EXPECT_GE(wait, 600);
        EXPECT_LE(wait, 1800);
        waits.insert(wait);
        EXPECT_TRUE(manager->IsCountingDown()) << "the default delay is 0";
        EXPECT_FALSE(manager->IsPrizeAvailable());
        // With no delay the countdown starts at the moment of creation, so this key holds the
        // clock's start and the prize key lies exactly one drawn wait later.
        EXPECT_EQ(Stored(FreePrizeManager::NextCountdownStartKey), "01/01/2026 12:00:00");
        EXPECT_EQ(Stored(FreePrizeManager::NextPrizeKey),
                  FormatInvariantDate(ClockStart() + std::chrono::seconds(wait)));
        // Removed immediately, since no step runs in this loop and the next pass creates another
        // manager.
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
    // Forty draws from about 1200 possible seconds seldom repeat, so more than 20 different values
    // is an easy bound for a real draw and out of reach for a constant.
    EXPECT_GT(waits.size(), 20u) << "the countdown length is drawn, not fixed";
}

TEST_F(FreePrizeManagerTest, ThePrizeAmountIsDrawnFromMinUpToButExcludingMax)
{
    FreePrizeManager* manager = MakeDefaultManager();
    std::set<int32_t> amounts;
    // With ten possible values, 2000 draws make it practically certain that each turns up, which
    // is what allows the exact count below.
    for (int i = 0; i < 2000; ++i) {
        manager->SetCurrentPrizeAmount();
        amounts.insert(manager->CurrentPrizeAmount);
    }
    EXPECT_EQ(*amounts.begin(), 10);
    EXPECT_EQ(*amounts.rbegin(), 19) << "20 is never drawn";
    EXPECT_EQ(amounts.size(), 10u);
}

TEST_F(FreePrizeManagerTest, TheCycleMovesFromDelayToCountdownToAvailableOnTheSecond)
{
    LoadShop();
    struct Case {
        std::chrono::seconds at;
        bool available, countingDown;
        const char* shown;
        const char* timeText;
    };
    // The shop waits 60 s, then counts down 600 s.
    const Case cases[] = {
        {0s, false, false, "Waiting", "Next free prize in 0 h 11 min 0 s"},
        {59s, false, false, "Waiting", "Next free prize in 0 h 10 min 1 s"},
        {60s, false, true, "CountingDown", "Next free prize in 0 h 10 min 0 s"},
        {659s, false, true, "CountingDown", "Next free prize in 0 h 0 min 1 s"},
        {660s, true, false, "Available", "Next free prize in 0 h 0 min 0 s"},
        {700s, true, false, "Available", "Next free prize in 0 h 0 min 0 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.count());
        // Each row is set from the clock's start, not from the row before. The waits are 660 s
        // less the row's time: 59 s leaves 601 s, shown as 10 min 1 s. At 700 s the prize is 40 s
        // overdue and the text stops at zero.
        SetClock(ClockStart() + c.at);
        // These steps cover 1.02 s of game time but leave the wall clock alone; otherwise the rows
        // at 59 s and 659 s would slip into the next state.
        Step(51); // past one period of the displays
        EXPECT_EQ(Prize().IsPrizeAvailable(), c.available);
        EXPECT_EQ(Prize().IsCountingDown(), c.countingDown);
        // Checks all three state objects, so that a state left on from an earlier row is noticed
        // too.
        for (const char* state : {"Waiting", "CountingDown", "Available"})
            EXPECT_EQ(StateShown(state), std::string(state) == c.shown) << state;
        EXPECT_EQ(TimeShown(), c.timeText);
    }
    EXPECT_EQ(log().Count(LogType::Warning) + log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(FreePrizeManagerTest, TheTimeDisplayShowsTheHoursOfTheDayAndFollowsTheLanguage)
{
    StartGame();
    MakeDefaultManager([](FreePrizeManager& m) { m.TimeRangeToNextPrize = {90061, 90061}; }); // 1 d 1 h 1 min 1 s
    runtime().BeginBatch();
    auto* label = Engine::GameObject::Create("Label");
    auto* text = label->AddComponent<Engine::Text>();
    label->AddComponent<Brantel::FreePrize::Components::TimeToFreePrizeDisplay>();
    runtime().EndBatch();
    // 90061 s is 86400 + 3600 + 60 + 1. The whole day is dropped from the text and just the hours
    // within the day appear.
    EXPECT_EQ(text->text(), "Next free prize in 1 h 1 min 1 s");
    // Emptied first, so the French text can only come from the display writing again after the
    // language change.
    text->SetText("");
    ASSERT_TRUE(Brantel::Localisation::GlobalLocalisation::TrySetAllowedLanguage("French"));
    Step(2);
    EXPECT_EQ(text->text(), "Prochain cadeau dans 1 h 1 min 1 s");
}

TEST_F(FreePrizeManagerTest, ClaimingOpensOneDialogPaysThePrizeOnceAndStartsTheNextCycle)
{
    LoadShop();
    // Exactly the end of the 60 s delay and the 600 s countdown, the first second at which the
    // prize can be claimed.
    SetClock(ClockStart() + 660s);
    // Read before the claim, so that the dialog text and the payment are both compared with the
    // amount that was on offer.
    const int32_t amount = Prize().CurrentPrizeAmount;
    ASSERT_GE(amount, 10);
    ASSERT_LT(amount, 20);
    ScriptInput(Testing::ReadFile(Testing::FixturePath("ads/TapFreePrize.input.json")));
    Step(10);
    Prize().ShowFreePrizeDialog(); // a second request while it is open
    EXPECT_EQ(DialogManager::Instance()->Count(), 1);
    DialogInstance* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr) << log().Dump();
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Free prize");
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "You have won " + std::to_string(amount) + " coins!");
    EXPECT_EQ(TextOf(dialog, "ph_Text2"), "Come back later for another free prize.");
    EXPECT_TRUE(Prize().IsShowingFreePrizeDialog);
    EXPECT_EQ(PlayerCoins(), 0) << "nothing is paid before the dialog closes";

    ASSERT_TRUE(PressButtonLabelled(dialog, "OK"));
    EXPECT_FALSE(Prize().IsShowingFreePrizeDialog);
    // Closing the dialog is what pays, and the new cycle starts in the same call, without a step
    // in between.
    EXPECT_EQ(PlayerCoins(), amount);
    EXPECT_FALSE(Prize().IsPrizeAvailable());
    // The new cycle counts from the closing moment, 12:11:00: 60 s of delay leads to 12:12:00 and
    // 600 s more to 12:22:00.
    EXPECT_EQ(Stored(FreePrizeManager::NextCountdownStartKey), "01/01/2026 12:12:00");
    EXPECT_EQ(Stored(FreePrizeManager::NextPrizeKey), "01/01/2026 12:22:00");
    Step(5);
    EXPECT_EQ(PlayerCoins(), amount) << "paid once";

    RestartAndLoadShop();
    EXPECT_EQ(PlayerCoins(), amount) << "the player's coins were saved with the prize";
    EXPECT_EQ(log().Count(LogType::Warning) + log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(FreePrizeManagerTest, ARestartContinuesTheCycleOnlyWithSaveAcrossRestarts)
{
    struct Case {
        bool saveAcrossRestarts;
        std::chrono::seconds restartAt;
        std::chrono::seconds expectedWaitAfterRestart; // from the restart moment
    };
    const Case cases[] = {
        {true, 300s, 360s}, // before the wait ends: the same countdown goes on
        {true, 700s, 0s}, // after it: the prize is waiting
        {false, 300s, 660s}, // without: a new cycle each start
        {false, 700s, 660s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.saveAcrossRestarts) + " at " + std::to_string(c.restartAt.count()));
        // The restart comes before the wipe so that the manager of the previous row is gone and
        // cannot write its moments back into the emptied preferences.
        RestartRuntime();
        PreferencesFactory::DeleteAll();
        PreferencesFactory::Save();
        auto configure = [&c](FreePrizeManager& m) {
            m.DelayRangeToNextCountdown = {60, 60};
            m.TimeRangeToNextPrize = {600, 600};
            m.SaveAcrossRestarts = c.saveAcrossRestarts;
        };
        MakeDefaultManager(configure);
        SetClock(ClockStart() + c.restartAt);
        RestartRuntime();
        // Set again because a restart does not keep the moved clock. The second manager has to
        // start at the restart moment for the expected wait to hold.
        SetClock(ClockStart() + c.restartAt);
        MakeDefaultManager(configure);
        // An overdue prize has a negative wait: 660 s less 700 s is -40 s, which counts as 0 here.
        // The stored key below is compared with the unclamped value, giving 700 - 40 = 660 s after
        // the start.
        const auto wait = std::max(Prize().GetTimeToPrize(), FreePrizeManager::TimeSpan::zero());
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(wait), c.expectedWaitAfterRestart);
        EXPECT_EQ(Stored(FreePrizeManager::NextPrizeKey),
                  FormatInvariantDate(ClockStart() + c.restartAt + Prize().GetTimeToPrize()));
    }
}

TEST_F(FreePrizeManagerTest, AClockMovedBackNeverOffersThePrizeEarlyNorPutsItOutOfReach)
{
    LoadShop();
    // Within a run, during the countdown: the wait left stays what it was.
    SetClock(ClockStart() + 160s);
    // Lets the manager run at 160 s, with 500 s left, before the clock jumps back by 30 days.
    Step();
    SetClock(ClockStart() + 160s - 24h * 30);
    Step();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Prize().GetTimeToPrize()), 500s);
    EXPECT_FALSE(Prize().IsPrizeAvailable());
    EXPECT_TRUE(Prize().IsCountingDown());

    // Within a run, with the prize waiting: it stays available.
    AdvanceClock(600s);
    Step();
    ASSERT_TRUE(Prize().IsPrizeAvailable());
    AdvanceClock(-1h);
    Step();
    EXPECT_TRUE(Prize().IsPrizeAvailable());

    // Across a restart, the clock going back a year: the wait is at most one full cycle.
    Prize().StartNewCountdown();
    // Remembered before the restart. The cycle just started is stored relative to this moment, so
    // after the jump its prize lies more than a year ahead.
    const auto now = Engine::WallClock::Now();
    RestartRuntime();
    SetClock(now - 24h * 365);
    LoadShop();
    // The distant stored moment is given up for a new cycle of 60 s + 600 s, and the stored key is
    // rewritten relative to the moved clock.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Prize().GetTimeToPrize()), 660s);
    EXPECT_FALSE(Prize().IsCountingDown()) << "the delay comes first again";
    EXPECT_EQ(Stored(FreePrizeManager::NextPrizeKey), FormatInvariantDate(now - 24h * 365 + 660s));
}

TEST_F(FreePrizeManagerTest, AStoredMomentThatIsNotADateIsReportedAndANewCycleStarts)
{
    LoadShop();
    RestartRuntime(); // the manager saves both moments as it goes
    // Neither the month nor the day exists and the seconds are absent, so the text cannot be read
    // as a date.
    PreferencesFactory::SetString(FreePrizeManager::NextPrizeKey, "13/45/2026 10:00");
    PreferencesFactory::Save();
    LoadShop();
    EXPECT_EQ(log().Count(LogType::Error,
                          "FreePrize: the stored value '13/45/2026 10:00' of preference 'FreePrize.NextPrize' is "
                          "not a date in the form MM/dd/yyyy HH:mm:ss; a new prize cycle starts"),
              1)
        << log().Dump();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Prize().GetTimeToPrize()), 660s);
    // The unreadable text is replaced by the new cycle's moment, 660 s after 12:00:00.
    EXPECT_EQ(Stored(FreePrizeManager::NextPrizeKey), "01/01/2026 12:11:00");
}

TEST_F(FreePrizeManagerTest, MakePrizeAvailableOpensThePrizeNow)
{
    LoadShop();
    Prize().MakePrizeAvailable();
    EXPECT_TRUE(Prize().IsPrizeAvailable());
    // Both moments move to the present. The countdown start, due at 12:01:00 in this shop, is
    // pulled back as well, so it does not end up later than the prize.
    EXPECT_EQ(Stored(FreePrizeManager::NextCountdownStartKey), "01/01/2026 12:00:00");
    EXPECT_EQ(Stored(FreePrizeManager::NextPrizeKey), "01/01/2026 12:00:00");
}

} // namespace
