/*
 * Checks a counter on its own: how it clamps and reports changes, which preference keys it uses,
 * and what it loads and saves. Small builder functions make configurations, and RecordingOwner
 * stands in for the owning item and turns callbacks into strings, so a test can compare the full
 * sequence. Two tables run the setting rules and the key rules as separate named tests. The store
 * tests follow the cycle of a counter: construct, LoadFromPrefs, change, UpdatePlayerPrefs, and
 * for some a Save and a restart before a new counter with the same prefix and name loads again.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

#include "Brantel/Preferences/PlayerPrefsIntegration/PlayerPrefsHandler.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::ObjectModel::Counter;
using Brantel::GameStructure::GameItems::ObjectModel::ICounterChangedCallback;
using Brantel::Preferences::PreferencesFactory;
using Brantel::Preferences::PlayerPrefsIntegration::PlayerPrefsHandler;
using CounterTypeEnum = CounterConfiguration::CounterTypeEnum;
using SaveType = CounterConfiguration::SaveType;
using OwnerType = ICounterChangedCallback::CounterOwnerType;

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Records each callback as "<kind> <old>-><new read from the counter>".
class RecordingOwner : public ICounterChangedCallback {
public:
    // The owner kind defaults to GameItem and matters just for the preference keys, so tests about
    // amounts can leave it out.
    explicit RecordingOwner(OwnerType kind = OwnerType::GameItem) : m_kind(kind) {}
    // Kept in call order. Tests compare the whole list, so a missing, extra or swapped callback
    // fails.
    std::vector<std::string> calls;

    void CounterIntAmountChanged(Counter& counter, int32_t oldAmount) override
    {
        // Reads the new amount from the counter and not from an argument, so the expected strings
        // also prove that the counter has stored the amount before it calls its owner.
        calls.push_back(fmt::format("Int {}->{}", oldAmount, counter.IntAmount()));
    }
    void CounterIntAmountBestChanged(Counter& counter, int32_t oldAmount) override
    {
        calls.push_back(fmt::format("IntBest {}->{}", oldAmount, counter.IntAmountBest()));
    }
    void CounterFloatAmountChanged(Counter& counter, float oldAmount) override
    {
        // The format prints floats in their shortest form, so 1.0f appears as "1" and the expected
        // strings read "Float 1->0.5".
        calls.push_back(fmt::format("Float {}->{}", oldAmount, counter.FloatAmount()));
    }
    void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) override
    {
        calls.push_back(fmt::format("FloatBest {}->{}", oldAmount, counter.FloatAmountBest()));
    }
    OwnerType CounterOwnerKind() const override { return m_kind; }

private:
    OwnerType m_kind;
};

// Leaves the counter type and both save settings at the configuration's defaults, and the tests
// rely on them: the type is int, the amount is not stored and the best amount is. A test that
// needs the amount stored wraps the result in WithSave.
CounterConfiguration IntCounter(std::string name, int32_t minimum = 0, int32_t maximum = kIntMax, int32_t def = 0)
{
    CounterConfiguration c;
    c.Name = std::move(name);
    c.IntMinimum = minimum;
    c.IntMaximum = maximum;
    c.IntDefault = def;
    return c;
}

// Sets the float bounds and default and leaves the int ones alone, because a float counter does
// not drive its int amounts.
CounterConfiguration FloatCounter(std::string name, float minimum, float maximum, float def)
{
    CounterConfiguration c;
    c.Name = std::move(name);
    c.CounterType = CounterTypeEnum::Float;
    c.FloatMinimum = minimum;
    c.FloatMaximum = maximum;
    c.FloatDefault = def;
    return c;
}

// Works on its own copy and returns it, so it can wrap the result of either builder in a single
// expression.
CounterConfiguration WithSave(CounterConfiguration c, SaveType save, SaveType saveBest)
{
    c.Save = save;
    c.SaveBest = saveBest;
    return c;
}

// The player's lives as the built-in configuration has them.
CounterConfiguration PlayerLives()
{
    return WithSave(IntCounter("Lives", 0, kIntMax, 3), SaveType::Always, SaveType::Always);
}

// One row of the setting table: a configuration, the changes to make, and the callbacks and
// amounts expected afterwards. The float amounts default to 0, which lets int rows leave them out.
struct SettingCase {
    // Used as the test's name, so it has to be unique in its table and contain letters, digits or
    // underscores only.
    const char* name;
    CounterConfiguration configuration;
    std::function<void(Counter&)> changes;
    std::vector<std::string> expectedCalls;
    int32_t intAmount;
    int32_t intAmountBest;
    float floatAmount = 0;
    float floatAmountBest = 0;
    // GoogleTest finds this function by argument lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
};

class CounterSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(CounterSetting, ClampsTracksBestAndCallsBackInOrder)
{
    const SettingCase& c = GetParam();
    RecordingOwner owner;
    // The counter is not loaded from a store, so a row starts at the configured default. The owner
    // is declared first and therefore outlives the counter that points to it.
    Counter counter(c.configuration, "", 0, &owner);
    EXPECT_TRUE(owner.calls.empty()) << "construction calls nobody";

    c.changes(counter);

    // One comparison covers which callbacks came, with what values and in what order. The amount
    // is reported before the best amount it raises.
    EXPECT_EQ(owner.calls, c.expectedCalls);
    EXPECT_EQ(counter.IntAmount(), c.intAmount);
    EXPECT_EQ(counter.IntAmountBest(), c.intAmountBest);
    EXPECT_FLOAT_EQ(counter.FloatAmount(), c.floatAmount);
    EXPECT_FLOAT_EQ(counter.FloatAmountBest(), c.floatAmountBest);
}

// In the first row, decreasing 0 by 1 asks for -1, which differs from the held 0 and is then
// clamped back to 0, so "Int 0->0" is still reported. Asking for exactly the held value reports
// nothing. The best amount is reported only when it really rises, so that first row has no IntBest
// entry.
INSTANTIATE_TEST_SUITE_P(Cases, CounterSetting,
                         ::testing::Values(SettingCase{"LivesAtTheMinimumStillReportTheClampedChange",
                                                       IntCounter("Lives"),
                                                       [](Counter& k) { k.Decrease(1); },
                                                       {"Int 0->0"},
                                                       0,
                                                       0},
                                           SettingCase{"SettingTheHeldValueReportsNothing",
                                                       IntCounter("Score"),
                                                       [](Counter& k) {
                                                           // The counter already holds 0, so this reports
                                                           // nothing. The repeated 4 below is silent too,
                                                           // whether it comes through Set or SetIntAmount.
                                                           k.Set(0);
                                                           k.Set(4);
                                                           k.SetIntAmount(4);
                                                       },
                                                       {"Int 0->4", "IntBest 0->4"},
                                                       4,
                                                       4},
                                           SettingCase{"BestStaysAtTheHighestAmount",
                                                       IntCounter("Score"),
                                                       [](Counter& k) {
                                                           k.Increase(10);
                                                           // 10 - 5 = 5 changes the amount but leaves the best
                                                           // at 10, so this step adds one callback and no
                                                           // IntBest.
                                                           k.Decrease(5);
                                                       },
                                                       {"Int 0->10", "IntBest 0->10", "Int 10->5"},
                                                       5,
                                                       10},
                                           SettingCase{"ClampsAtTheConfiguredMaximum",
                                                       IntCounter("Stars", 0, 3),
                                                       [](Counter& k) { k.Set(7); },
                                                       {"Int 0->3", "IntBest 0->3"},
                                                       3,
                                                       3},
                                           SettingCase{"DefaultMaximumIsReachedAndHeldWithoutWrapping",
                                                       IntCounter("Coins"),
                                                       [](Counter& k) {
                                                           k.Set(kIntMax - 1);
                                                           // 2147483646 + 5 does not fit in 32 bits. It has to
                                                           // end at the maximum and not wrap to a negative
                                                           // number, so the step reports
                                                           // 2147483646->2147483647.
                                                           k.Increase(5);
                                                           // Already at the maximum, the larger request is
                                                           // clamped back and still reported as
                                                           // 2147483647->2147483647, but the best did not rise
                                                           // and stays silent.
                                                           k.Increase(kIntMax);
                                                       },
                                                       {"Int 0->2147483646", "IntBest 0->2147483646",
                                                        "Int 2147483646->2147483647", "IntBest 2147483646->2147483647",
                                                        "Int 2147483647->2147483647"},
                                                       kIntMax,
                                                       kIntMax},
                                           SettingCase{"LargeDecreaseClampsAtANegativeMinimumWithoutWrapping",
                                                       IntCounter("Debt", kIntMin, 0),
                                                       [](Counter& k) {
                                                           // The best amount starts at the default 0, and
                                                           // nothing in this row goes above it, so no IntBest
                                                           // is expected.
                                                           k.Set(-10);
                                                           // -10 - 2147483647 = -2147483657 lies below the int
                                                           // range and has to stop at -2147483648.
                                                           k.Decrease(kIntMax);
                                                           // Subtracting the lowest int means adding
                                                           // 2147483648, a number that has no 32-bit form, so
                                                           // negating the argument in 32 bits would go wrong.
                                                           // From -2147483648 the exact result is 0.
                                                           k.Decrease(kIntMin);
                                                       },
                                                       {"Int 0->-10", "Int -10->-2147483648", "Int -2147483648->0"},
                                                       0,
                                                       0},
                                           SettingCase{"ResetGoesBackToTheDefaultThroughTheSetter",
                                                       IntCounter("Lives", 0, 5, 3),
                                                       [](Counter& k) {
                                                           k.Set(1);
                                                           // Reset reports its change like an ordinary Set.
                                                           // Going back to 3 does not exceed the best of 3,
                                                           // which has been there since the start.
                                                           k.Reset();
                                                       },
                                                       {"Int 3->1", "Int 1->3"},
                                                       3,
                                                       3},
                                           SettingCase{"FloatChangesWithinTheToleranceAreIgnored",
                                                       FloatCounter("Health", 0, 1, 1),
                                                       [](Counter& k) {
                                                           k.Set(0.5f);
                                                           // Neither this Set nor the zero Increase after it
                                                           // moves the amount away from 0.5, so the row ends
                                                           // with a single callback. The best stays at the
                                                           // starting value of 1.
                                                           k.Set(0.5f + 1e-8f);
                                                           k.Increase(0.0f);
                                                       },
                                                       {"Float 1->0.5"},
                                                       0,
                                                       0,
                                                       0.5f,
                                                       1.0f},
                                           SettingCase{"FloatClampsAndRaisesTheBestOnlyWhenHigher",
                                                       FloatCounter("Progress", 0, 1, 0),
                                                       [](Counter& k) {
                                                           k.Set(0.75f);
                                                           // Falling from 0.75 to 0.25 leaves the best at 0.75,
                                                           // which is why the next rise reports the best as
                                                           // 0.75->1 and not 0.25->1.
                                                           k.Set(0.25f);
                                                           // 0.25 + 2 = 2.25 is clamped to 1, and the best
                                                           // takes the clamped value. The decrease that follows
                                                           // gives 1 - 5 = -4, which is clamped to 0.
                                                           k.Increase(2.0f);
                                                           k.Decrease(5.0f);
                                                       },
                                                       {"Float 0->0.75", "FloatBest 0->0.75", "Float 0.75->0.25",
                                                        "Float 0.25->1", "FloatBest 0.75->1", "Float 1->0"},
                                                       0,
                                                       0,
                                                       0.0f,
                                                       1.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CounterCreation, StartsAtTheDefaultWithTheBestFollowing)
{
    RecordingOwner owner;
    // The default of 3 is taken over by the amount, the best and both saved values at
    // construction, before anything is loaded.
    Counter lives(PlayerLives(), "P0.", 2, &owner);
    EXPECT_EQ(lives.Identifier(), 2);
    EXPECT_EQ(lives.IntAmount(), 3);
    EXPECT_EQ(lives.IntAmountBest(), 3);
    EXPECT_EQ(lives.IntAmountSaved(), 3);
    EXPECT_EQ(lives.IntAmountBestSaved(), 3);

    Counter health(WithSave(FloatCounter("Health", 0, 1, 1), SaveType::Always, SaveType::Always), "P0.", 3, &owner);
    EXPECT_FLOAT_EQ(health.FloatAmount(), 1.0f);
    EXPECT_FLOAT_EQ(health.FloatAmountBest(), 1.0f);
    EXPECT_EQ(health.IntAmount(), 0) << "only the configured type is driven";
    EXPECT_TRUE(owner.calls.empty());
}

TEST(CounterCreation, TheConfigurationIsACopy)
{
    CounterConfiguration configuration = IntCounter("Coins", 0, 10);
    Counter counter(configuration, "", 0, nullptr);
    // Had the counter kept a reference to this configuration, the new maximum of 1 would clamp the
    // Set(5) below to 1.
    configuration.IntMaximum = 1;
    configuration.Name = "Changed";
    counter.Set(5);
    EXPECT_EQ(counter.IntAmount(), 5);
    EXPECT_EQ(counter.Configuration().Name, "Coins");
}

// One row of the key table: the kind of owner, the prefix and the configuration, with the two
// preference keys expected from them.
struct KeyCase {
    const char* name;
    std::optional<OwnerType> owner; // none: a counter without an owner
    const char* prefix;
    CounterConfiguration configuration;
    const char* key;
    const char* bestKey;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class CounterKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CounterKeys, FollowTheOwnerAndTheName)
{
    const KeyCase& c = GetParam();
    RecordingOwner owner(c.owner.value_or(OwnerType::GameItem));
    // The recording owner exists in any case, but a row without an owner kind passes null, which
    // is a separate case in the key rules.
    Counter counter(c.configuration, c.prefix, 0, c.owner ? &owner : nullptr);
    EXPECT_EQ(counter.Key(), c.key);
    EXPECT_EQ(counter.BestKey(), c.bestKey);
}

// The base form is the prefix, then "CI." or "CF." for an int or float amount and "CIH." or "CFH."
// for its best, then the name. Known combinations of owner and name replace it: a player's Score
// uses "TotalScore" and "HS", while a level's Coins keep "CI.Coins". Score keeps its best under
// "HS" for the three owner kinds but not without an owner. Changing one of these strings would cut
// a counter off from values already stored under it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CounterKeys,
    ::testing::Values(
        KeyCase{"PlayerScore", OwnerType::Player, "P0.", IntCounter("Score"), "P0.TotalScore", "P0.HS"},
        KeyCase{"PlayerCoins", OwnerType::Player, "P0.", IntCounter("Coins"), "P0.TotalCoins", "P0.CIH.Coins"},
        KeyCase{"PlayerLives", OwnerType::Player, "P1.", IntCounter("Lives"), "P1.Lives", "P1.CIH.Lives"},
        KeyCase{"PlayerHealth", OwnerType::Player, "P0.", FloatCounter("Health", 0, 1, 1), "P0.Health",
                "P0.CFH.Health"},
        KeyCase{"PlayerOther", OwnerType::Player, "P0.", IntCounter("Gems"), "P0.CI.Gems", "P0.CIH.Gems"},
        KeyCase{"LevelScore", OwnerType::Level, "P0.L3.", IntCounter("Score"), "P0.L3.TotalScore", "P0.L3.HS"},
        KeyCase{"LevelCoins", OwnerType::Level, "P0.L3.", IntCounter("Coins"), "P0.L3.CI.Coins", "P0.L3.CIH.Coins"},
        KeyCase{"LevelProgress", OwnerType::Level, "P0.L3.", FloatCounter("Progress", 0, 1, 0), "P0.L3.CF.Progress",
                "P0.L3.ProgressBest"},
        KeyCase{"LevelLivesUseTheBaseKeys", OwnerType::Level, "P0.L1.", IntCounter("Lives"), "P0.L1.CI.Lives",
                "P0.L1.CIH.Lives"},
        KeyCase{"WorldScore", OwnerType::GameItem, "P0.W2.", IntCounter("Score"), "P0.W2.CI.Score", "P0.W2.HS"},
        KeyCase{"CharacterProgressUsesTheBaseKeys", OwnerType::GameItem, "P0.C1.", FloatCounter("Progress", 0, 1, 0),
                "P0.C1.CF.Progress", "P0.C1.CFH.Progress"},
        KeyCase{"NoOwnerScore", std::nullopt, "X.", IntCounter("Score"), "X.CI.Score", "X.CIH.Score"},
        KeyCase{"NamesAreCaseSensitive", OwnerType::Player, "P0.", IntCounter("score"), "P0.CI.score", "P0.CIH.score"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CounterValues, NormalisedAmountPercentAndIntAsFloat)
{
    // A null owner is allowed: the amounts below change with nobody to call back.
    Counter health(FloatCounter("Health", 0, 1, 1), "", 0, nullptr);
    health.Set(0.25f);
    EXPECT_FLOAT_EQ(health.GetNormalisedAmount(), 0.25f);
    EXPECT_FLOAT_EQ(health.GetAsPercent(), 25.0f);
    EXPECT_FLOAT_EQ(health.GetFloat(), 0.25f);

    Counter bounded(IntCounter("Stars", 2, 6), "", 0, nullptr);
    bounded.Set(5);
    // The amount is measured from the minimum: (5 - 2) / (6 - 2) = 0.75, where dividing by the
    // maximum alone would give about 0.83.
    EXPECT_FLOAT_EQ(bounded.GetNormalisedAmount(), 0.75f);

    // The full int32 range: a 32-bit difference would overflow here.
    Counter wide(IntCounter("Balance", kIntMin, kIntMax), "", 0, nullptr);
    // The amount is the default 0, so the exact value is 2147483648 / 4294967295, just above one
    // half, hence the small tolerance.
    EXPECT_NEAR(wide.GetNormalisedAmount(), 0.5f, 1e-6f);

    Counter score(IntCounter("Score"), "", 0, nullptr);
    score.Set(7);
    // GetInt returns a float despite its name. The assertion fixes that return type at compile
    // time, so changing it to an integer stops the build here.
    static_assert(std::is_same_v<decltype(score.GetInt()), float>);
    EXPECT_EQ(score.GetInt(), 7.0f);
}

// Fixture for tests that need the engine's runtime and its preferences. The tests above work on
// the counter alone and use plain GoogleTest cases.
class CounterStore : public Testing::EngineTest {};

TEST_F(CounterStore, DefaultsBeforeAndAfterLoadingFromAnEmptyStore)
{
    Counter lives(PlayerLives(), "P0.", 2, nullptr);
    // Nothing is stored, so loading must fall back to the configured default of 3 and must not
    // reset the amounts to 0.
    lives.LoadFromPrefs();
    EXPECT_EQ(lives.IntAmount(), 3);
    EXPECT_EQ(lives.IntAmountBest(), 3);
    EXPECT_EQ(lives.IntAmountSaved(), 3);
    EXPECT_EQ(lives.IntAmountBestSaved(), 3);
}

TEST_F(CounterStore, APlayerFromTheBuiltInListHasCoinsScoreLivesAndHealth)
{
    RecordingOwner player(OwnerType::Player);
    std::vector<Counter> counters;
    int32_t identifier = 0;
    for (const CounterConfiguration& entry : GameConfiguration::Instance()->PlayerCounterConfiguration)
        counters.emplace_back(entry, "P0.", identifier++, &player);
    for (Counter& counter : counters)
        counter.LoadFromPrefs();

    // Stops the test here on a different number, because the lines below index the first four
    // entries in their configured order.
    ASSERT_EQ(counters.size(), 4u);
    EXPECT_EQ(counters[0].Key(), "P0.TotalCoins");
    EXPECT_EQ(counters[1].Key(), "P0.TotalScore");
    EXPECT_EQ(counters[2].Key(), "P0.Lives");
    EXPECT_EQ(counters[2].IntAmount(), 3);
    EXPECT_EQ(counters[3].Key(), "P0.Health");
    EXPECT_FLOAT_EQ(counters[3].FloatAmount(), 1.0f);
}

TEST_F(CounterStore, LoadingSetsTheAmountThenTheStoredBest)
{
    // The stored best of 20 is deliberately lower than the stored amount of 50, a state that play
    // alone would not produce, to show which of the two wins.
    PreferencesFactory::SetInt("P0.TotalScore", 50);
    PreferencesFactory::SetInt("P0.HS", 20);
    RecordingOwner owner(OwnerType::Player);
    Counter score(WithSave(IntCounter("Score"), SaveType::Always, SaveType::Always), "P0.", 1, &owner);

    score.LoadFromPrefs();

    // Setting the amount to 50 first lifts the best to 50, and the stored best then puts it back
    // to 20. Loaded the other way round, the amount would raise the best again and it would end at
    // 50.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Int 0->50", "IntBest 0->50", "IntBest 50->20"}));
    EXPECT_EQ(score.IntAmount(), 50);
    EXPECT_EQ(score.IntAmountBest(), 20) << "the stored best wins over the raised one";
    EXPECT_EQ(score.IntAmountBestSaved(), 20);
}

TEST_F(CounterStore, ALevelsScoreIsNotWrittenButItsBestIs)
{
    RecordingOwner level(OwnerType::Level);
    {
        // No WithSave here, so the configuration's own save settings apply: the best amount is
        // stored and the amount is not.
        Counter score(IntCounter("Score"), "P0.L3.", 1, &level);
        score.LoadFromPrefs();
        score.Set(40);
        score.UpdatePlayerPrefs();
        score.Set(90);
        // The second update replaces the 40 written by the first, so the store ends with the best
        // of 90.
        score.UpdatePlayerPrefs();
    }
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L3.TotalScore"));
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.HS", -1), 90);
    // Needed before the restart, because the values have to be saved to be there for the new
    // runtime.
    PreferencesFactory::Save();
    RestartRuntime();

    Counter score(IntCounter("Score"), "P0.L3.", 1, &level);
    score.LoadFromPrefs();
    // The amount starts from its default again as it was not stored, while the best comes back as
    // 90.
    EXPECT_EQ(score.IntAmount(), 0);
    EXPECT_EQ(score.IntAmountBest(), 90);
}

TEST_F(CounterStore, PersistedAmountsOfBothTypesSurviveARestart)
{
    RecordingOwner player(OwnerType::Player);
    const CounterConfiguration health = WithSave(FloatCounter("Health", 0, 1, 1), SaveType::Always, SaveType::Always);
    {
        Counter lives(PlayerLives(), "P0.", 2, &player);
        Counter hp(health, "P0.", 3, &player);
        lives.LoadFromPrefs();
        hp.LoadFromPrefs();
        // 3 - 2 = 1 with the best left at 3, so after the restart the two stored values can be
        // told apart.
        lives.Decrease(2);
        hp.Set(0.25f);
        lives.UpdatePlayerPrefs();
        hp.UpdatePlayerPrefs();
    }
    PreferencesFactory::Save();
    RestartRuntime();

    // The fallback of -1 is not a value these counters can hold, so a missing key cannot pass for
    // a stored one.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.Lives", -1), 1);
    EXPECT_FLOAT_EQ(PreferencesFactory::GetFloat("P0.Health", -1), 0.25f);
    // Health only went down, so its best is still the default of 1, and it is written all the
    // same.
    EXPECT_FLOAT_EQ(PreferencesFactory::GetFloat("P0.CFH.Health", -1), 1.0f);
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.CI.Lives")) << "a float counter writes no int keys";

    // The same owner kind, prefix and names give the same keys, which is how new counters find the
    // values of the old ones.
    Counter lives(PlayerLives(), "P0.", 2, &player);
    Counter hp(health, "P0.", 3, &player);
    lives.LoadFromPrefs();
    hp.LoadFromPrefs();
    EXPECT_EQ(lives.IntAmount(), 1);
    EXPECT_EQ(lives.IntAmountBest(), 3);
    EXPECT_FLOAT_EQ(hp.FloatAmount(), 0.25f);
    EXPECT_FLOAT_EQ(hp.FloatAmountBest(), 1.0f);
}

TEST_F(CounterStore, PersistenceOffIgnoresWhatTheStoreHolds)
{
    // Both stored numbers lie within the counter's range of 0 to 100, so the 5 read below shows
    // that they were ignored and not clamped.
    PreferencesFactory::SetInt("CI.Gems", 12);
    PreferencesFactory::SetInt("CIH.Gems", 30);
    Counter gems(WithSave(IntCounter("Gems", 0, 100, 5), SaveType::None, SaveType::None), "", 0, nullptr);
    gems.LoadFromPrefs();
    EXPECT_EQ(gems.IntAmount(), 5);
    EXPECT_EQ(gems.IntAmountBest(), 5);

    gems.Set(60);
    // Called with an amount of 60 that differs from the default, to show that the saved value
    // stays at 5 and that the following update leaves the stored 12 and 30 alone.
    gems.PushToSaved();
    gems.UpdatePlayerPrefs();
    EXPECT_EQ(gems.IntAmountSaved(), 5) << "nothing is kept for a counter that saves nothing";
    EXPECT_EQ(PreferencesFactory::GetInt("CI.Gems"), 12);
    EXPECT_EQ(PreferencesFactory::GetInt("CIH.Gems"), 30);
}

TEST_F(CounterStore, PushToSavedTakesTheCurrentAmountsAfterAnOutOfRangeLoad)
{
    // A stored amount outside the bounds is clamped on load but remembered as read.
    PreferencesFactory::SetInt("P0.Lives", -4);
    RecordingOwner player(OwnerType::Player);
    Counter lives(PlayerLives(), "P0.", 2, &player);
    lives.LoadFromPrefs();
    EXPECT_EQ(lives.IntAmount(), 0);
    // The amount in use is clamped to 0, but the saved value still mirrors the store. Until
    // PushToSaved runs, the two differ.
    EXPECT_EQ(lives.IntAmountSaved(), -4);

    // Copies the current 0 over the remembered -4. It has to come before UpdatePlayerPrefs for the
    // corrected amount to reach the store.
    lives.PushToSaved();
    lives.UpdatePlayerPrefs();
    EXPECT_EQ(lives.IntAmountSaved(), 0);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.Lives", -1), 0);
}

// Records the typed store calls a counter makes, with the secure-storage choice it passed.
class RecordingPreferences : public PlayerPrefsHandler {
public:
    // Points to a list owned by the test, because the factory takes over this object. It must be
    // set before the first store call, as Record uses it without a check.
    std::vector<std::string>* calls = nullptr;
    void Record(const char* op, const std::string& key, std::optional<bool> secure)
    {
        // Tests whether a choice was passed and not what it was, so an explicit false would be
        // marked too.
        calls->push_back(fmt::format("{} {}{}", op, key, secure ? " with a secure choice" : ""));
    }
    int32_t GetInt(const std::string& k, int32_t d, std::optional<bool> s) override
    {
        // The comma expression records the call and then returns the caller's default, so the
        // store behaves as if it were empty.
        return Record("GetInt", k, s), d;
    }
    float GetFloat(const std::string& k, float d, std::optional<bool> s) override
    {
        return Record("GetFloat", k, s), d;
    }
    // The value is dropped, since the test is about which keys are touched and in what order.
    void SetInt(const std::string& k, int32_t, std::optional<bool> s) override { Record("SetInt", k, s); }
    void SetFloat(const std::string& k, float, std::optional<bool> s) override { Record("SetFloat", k, s); }
};

TEST_F(CounterStore, ReadsAndWritesOnlyItsOwnKeysWithoutASecureChoice)
{
    std::vector<std::string> calls;
    auto preferences = std::make_unique<RecordingPreferences>();
    // Done before the move below, after which this pointer is null.
    preferences->calls = &calls;
    PreferencesFactory::SetInstance(std::move(preferences));
    // With the global setting on, the counters still have to leave the choice to the preferences,
    // so no recorded call may carry the secure mark.
    PreferencesFactory::SetUseSecurePrefs(true);

    RecordingOwner level(OwnerType::Level);
    Counter score(IntCounter("Score"), "P0.L2.", 1, &level);
    Counter progress(FloatCounter("Progress", 0, 1, 0), "P0.L2.", 2, &level);
    score.LoadFromPrefs();
    progress.LoadFromPrefs();
    score.UpdatePlayerPrefs();
    progress.UpdatePlayerPrefs();

    // Both counters use the default save settings, so the amount keys "P0.L2.TotalScore" and
    // "P0.L2.CF.Progress" are neither read nor written. The best amounts are written even though
    // nothing changed after loading.
    EXPECT_EQ(calls, (std::vector<std::string>{"GetInt P0.L2.HS", "GetFloat P0.L2.ProgressBest", "SetInt P0.L2.HS",
                                               "SetFloat P0.L2.ProgressBest"}));
}

} // namespace
