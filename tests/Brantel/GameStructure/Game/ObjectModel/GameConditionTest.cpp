/*
 * Checks conditions at three levels: the number comparison they share, single conditions built
 * from a class name and JSON settings, and whole lists evaluated by AllConditionsMet. Most tests
 * start a game, set values on the player or a level, and then ask whether the condition holds;
 * without a game the conditions tried here are not met. An entry that yields no condition counts
 * as met, while a condition that cannot find its item, counter or comparison does not. The last
 * test covers the messages that make a list worth evaluating again.
 */
#include "GameLogicTest.h"

#include "Brantel/GameStructure/GameItems/Messages/UpdateMessage.h"
#include "Brantel/GameStructure/Levels/Components/LevelGameItemContext.h"

#include <stdexcept>

using namespace LogicTests;
using Engine::GameObject;
using Engine::LogType;
using Comparison = GameConditionHelper::ComparisonType;
using Mode = Brantel::GameStructure::GameItems::ObjectModel::GameItemContext::ContextModeType;

namespace {

class GameConditionTest : public GameLogicTest {
protected:
    // Evaluates one condition in a list of its own, built anew for each call and not initialised
    // with an owner. The conditions tested this way read the running game, so values have to be
    // set before the call.
    bool Met(const std::string& className, const std::string& data)
    {
        std::vector<GameConditionReference> list = {EmbeddedCondition(className, data)};
        // Without this check a misspelt class name would go unnoticed, since an entry with no
        // condition counts as met and the result would be true. EXPECT is used because ASSERT
        // needs a function that returns void.
        EXPECT_NE(list[0].ScriptableObject(), nullptr) << className;
        return GameConditionHelper::AllConditionsMet(list);
    }
};

} // namespace

TEST_F(GameConditionTest, IntegerComparisons)
{
    struct Case {
        int32_t actual;
        Comparison comparison;
        int32_t value;
        bool expected;
    };
    // Each of the six operators gets one true and one false case, with the values at or next to
    // the limit of 5, where a mix-up such as LessThan for LessThanOrEqual shows.
    const Case cases[] = {
        {4, Comparison::LessThan, 5, true},
        {5, Comparison::LessThan, 5, false},
        {5, Comparison::LessThanOrEqual, 5, true},
        {6, Comparison::LessThanOrEqual, 5, false},
        {5, Comparison::Equal, 5, true},
        {4, Comparison::Equal, 5, false},
        {5, Comparison::GreaterThanOrEqual, 5, true},
        {4, Comparison::GreaterThanOrEqual, 5, false},
        {6, Comparison::GreaterThan, 5, true},
        {5, Comparison::GreaterThan, 5, false},
        {4, Comparison::NotEqual, 5, true},
        {5, Comparison::NotEqual, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameConditionHelper::CompareNumbers(c.actual, c.comparison, c.value), c.expected)
            << c.actual << " op " << static_cast<int>(c.comparison) << " " << c.value;
    // A value outside the enumeration throws instead of giving false. Settings can contain such a
    // number, so the code that evaluates conditions has to deal with the exception.
    EXPECT_THROW(GameConditionHelper::CompareNumbers(1, static_cast<Comparison>(6), 1), std::out_of_range);
}

TEST_F(GameConditionTest, FloatEqualityIsApproximateButOrderingIsExact)
{
    float health = 1.0f;
    for (int i = 0; i < 7; ++i)
        health -= 0.1f;
    // If the value were exactly 0.3 the cases below would not tell approximate from exact
    // comparison.
    ASSERT_NE(health, 0.3f) << "the float steps leave it just below 0.3";
    struct Case {
        float actual;
        Comparison comparison;
        float value;
        bool expected;
    };
    // For the stepped value Equal is true and GreaterThanOrEqual is false at the same time: the
    // tolerance applies to Equal and NotEqual, not to the equal part of the ordering operators.
    const Case cases[] = {
        {health, Comparison::Equal, 0.3f, true},
        {health, Comparison::NotEqual, 0.3f, false},
        {health, Comparison::GreaterThanOrEqual, 0.3f, false},
        {health, Comparison::LessThan, 0.3f, true},
        {health, Comparison::LessThanOrEqual, 0.3f, true},
        {0.3f, Comparison::GreaterThan, 0.3f, false},
        {0.0f, Comparison::Equal, 0.0000001f, false}, // against 0 only 0 itself is equal
        {0.31f, Comparison::Equal, 0.3f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameConditionHelper::CompareNumbers(c.actual, c.comparison, c.value), c.expected)
            << c.actual << " op " << static_cast<int>(c.comparison) << " " << c.value;
    // The negative side of the range is rejected as well.
    EXPECT_THROW(GameConditionHelper::CompareNumbers(1.0f, static_cast<Comparison>(-1), 1.0f), std::out_of_range);
}

TEST_F(GameConditionTest, AllConditionsMetEvaluatesEveryEntry)
{
    std::vector<GameConditionReference> empty;
    // An empty list has nothing that could fail, so it is met.
    EXPECT_TRUE(GameConditionHelper::AllConditionsMet(empty));

    GameConditionReference nothing;
    nothing.SetIsReference(true);
    // The failing condition stands first and a counting one last, so stopping at the first failure
    // would leave the last with 0 evaluations.
    std::vector<GameConditionReference> list = {EmbeddedCondition("FixedCondition", R"({"answer": false})"), nothing,
                                                EmbeddedCondition(""), EmbeddedCondition("FixedCondition")};
    ListHolder* holder = AddHolder("Runner");
    GameConditionHelper::InitialiseGameConditions(list, holder);
    // Initialising the list hands the holder to its conditions as their owner.
    EXPECT_EQ(list[0].ScriptableObject()->Owner(), holder);
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(list));
    EXPECT_EQ(dynamic_cast<FixedCondition*>(list[3].ScriptableObject())->evaluations, 1)
        << "evaluated after the first one failed";

    // Only the first answer changes, and the list turns true. The empty reference in between
    // therefore did not cause the earlier failure.
    dynamic_cast<FixedCondition*>(list[0].ScriptableObject())->answer = true;
    EXPECT_TRUE(GameConditionHelper::AllConditionsMet(list)) << "entries without a condition count as met";
}

TEST_F(GameConditionTest, ABadComparisonIsReportedAndNotMet)
{
    // A running game gives the condition a player to read. Without one the result would be false
    // anyway and the comparison would not be what is tested.
    StartGame();
    std::vector<GameConditionReference> list = {EmbeddedCondition("GameConditionPlayerCoins", R"({"_comparison": 9})")};
    // The bad value does not escape as an exception from the list: it ends up as one logged error
    // and a condition that is not met.
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(list));
    EXPECT_EQ(log().CountContaining(LogType::Error, "GameConditionPlayerCoins: comparison 9 is not a ComparisonType"),
              1)
        << log().Dump();
}

TEST_F(GameConditionTest, PlayerListIsMetOnlyWhileBothHold)
{
    GameManager* gm = StartGame();
    auto* player = gm->Player();
    // The comparisons are given by name here and by number in other tests; the settings accept
    // both.
    std::vector<GameConditionReference> list = {
        EmbeddedCondition("GameConditionPlayerLives", R"({"_comparison": "GreaterThan", "_value": 0})"),
        EmbeddedCondition("GameConditionPlayerCoins", R"({"_comparison": "GreaterThanOrEqual", "_value": 100})")};
    player->SetLives(3);
    // 99 is one below the limit, so only the coins condition fails, and 100 then just meets it.
    // Setting lives to 0 afterwards fails the other one, since 0 is not greater than 0. The list
    // is not rebuilt in between, so the current values are read at each evaluation.
    player->SetCoins(99);
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(list));
    player->SetCoins(100);
    EXPECT_TRUE(GameConditionHelper::AllConditionsMet(list));
    player->SetLives(0);
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(list));
}

TEST_F(GameConditionTest, SelectedItemConditionsObserveTheirValue)
{
    GameManager* gm = StartGame();
    auto* player = gm->Player();
    auto* level = gm->Levels()->Selected();
    player->SetScore(12);
    level->SetCoins(7);
    level->SetScore(30);
    level->SetIsUnlocked(false);
    float health = 1.0f;
    for (int i = 0; i < 7; ++i)
        health -= 0.1f;
    // These are the same seven steps of 0.1 as in the float test, so the condition has to show the
    // same behaviour: equal to 0.3, yet not greater than or equal to it.
    player->SetHealth(health);

    EXPECT_TRUE(Met("GameConditionPlayerScore", R"({"_comparison": "Equal", "_value": 12})"));
    EXPECT_TRUE(Met("GameConditionPlayerHealth", R"({"_comparison": "Equal", "_value": 0.3})"));
    EXPECT_FALSE(Met("GameConditionPlayerHealth", R"({"_comparison": "GreaterThanOrEqual", "_value": 0.3})"));
    EXPECT_TRUE(Met("GameConditionLevelCoins", R"({"_comparison": "LessThanOrEqual", "_value": 7})"));
    EXPECT_FALSE(Met("GameConditionLevelScore", R"({"_comparison": "LessThan", "_value": 30})"));
    // With no settings the condition asks for an unlocked level, so a locked one fails. Setting
    // _value to false reverses the question.
    EXPECT_FALSE(Met("GameConditionLevelUnlocked", "{}"));
    EXPECT_TRUE(Met("GameConditionLevelUnlocked", R"({"_value": false})"));
}

TEST_F(GameConditionTest, WithoutAGameNothingIsMet)
{
    // If a missing player were read as having 0 coins, 0 >= 0 would hold. In the same way _value
    // false would match a missing level taken as locked, so these settings show that absence is
    // not a value.
    EXPECT_FALSE(Met("GameConditionPlayerCoins", R"({"_comparison": "GreaterThanOrEqual", "_value": 0})"));
    EXPECT_FALSE(Met("GameConditionLevelUnlocked", R"({"_value": false})"));
    EXPECT_FALSE(Met("GameConditionGameItemUnlocked", R"({"_gameItemType": "Level", "_value": false})"));
}

TEST_F(GameConditionTest, ItemBoolConditionsNeedAnItemWhateverTheirValue)
{
    GameManager* gm = StartGame();
    gm->Levels()->GetItem(3)->SetIsUnlocked(false);
    EXPECT_TRUE(
        Met("GameConditionGameItemUnlocked",
            R"({"_gameItemType": "Level", "_context": {"ContextMode": "ByNumber", "Number": 3}, "_value": false})"));
    EXPECT_FALSE(Met("GameConditionGameItemUnlocked",
                     R"({"_gameItemType": "Level", "_context": {"ContextMode": "ByNumber", "Number": 3}})"));
    // Level 42 does not exist. It must not pass as a locked level, although the same settings are
    // met for level 3.
    EXPECT_FALSE(
        Met("GameConditionGameItemUnlocked",
            R"({"_gameItemType": "Level", "_context": {"ContextMode": "ByNumber", "Number": 42}, "_value": false})"));
}

TEST_F(GameConditionTest, PlayerHasCoinsToUnlock)
{
    GameManager* gm = StartGame();
    auto* level = gm->Levels()->GetItem(2);
    level->ValueToUnlock = 50;
    struct Case {
        bool unlockWithCoins;
        int32_t coins;
        bool expected;
    };
    // The first case has plenty of coins but the level does not allow unlocking with them. The
    // other two sit on either side of the price of 50, which is itself enough.
    const Case cases[] = {{false, 500, false}, {true, 50, true}, {true, 49, false}};
    for (const Case& c : cases) {
        level->UnlockWithCoins = c.unlockWithCoins;
        gm->Player()->SetCoins(c.coins);
        EXPECT_EQ(Met("GameConditionGameItemPlayerHasCoinsToUnlock",
                      R"({"_gameItemType": 1, "_context": {"ContextMode": 1, "Number": 2}})"),
                  c.expected)
            << "coins " << c.coins;
    }
    std::vector<GameConditionReference> list = {EmbeddedCondition("GameConditionGameItemPlayerHasCoinsToUnlock"),
                                                EmbeddedCondition("GameConditionGameItemCanUnlockWithCoins"),
                                                EmbeddedCondition("GameConditionGameItemUnlocked")};
    // The two coin conditions name no trigger messages, while the unlocked condition names one.
    // Test the result before using it, as is done here before size().
    EXPECT_FALSE(list[0].ScriptableObject()->GetTriggerMessages());
    EXPECT_FALSE(list[1].ScriptableObject()->GetTriggerMessages());
    ASSERT_TRUE(list[2].ScriptableObject()->GetTriggerMessages());
    EXPECT_EQ(list[2].ScriptableObject()->GetTriggerMessages()->size(), 1u);
}

TEST_F(GameConditionTest, UnlockModeConditions)
{
    GameManager* gm = StartGame();
    auto* level = gm->Levels()->Selected();
    // The two flags are set to opposite values, so a condition that read the wrong flag would give
    // the wrong answer.
    level->UnlockWithCoins = false;
    level->UnlockWithCompletion = true;
    EXPECT_FALSE(Met("GameConditionGameItemCanUnlockWithCoins", R"({"_gameItemType": 1})"));
    EXPECT_TRUE(Met("GameConditionGameItemCanUnlockWithCompletion", R"({"_gameItemType": 1})"));
    EXPECT_TRUE(Met("GameConditionGameItemCoins", R"({"_gameItemType": 1, "_comparison": "Equal", "_value": 0})"));
    // The 4 points count as score and not as coins, and 4 is greater than the 3 asked for.
    level->AddPoints(4);
    EXPECT_TRUE(
        Met("GameConditionGameItemScore", R"({"_gameItemType": 1, "_comparison": "GreaterThan", "_value": 3})"));
}

TEST_F(GameConditionTest, MatchesGameItemComparesTheNumbersOfBothContexts)
{
    GameManager* gm = StartGame();
    // The first context has no settings and so follows the selection. Level 3 is compared with 3,
    // with 4, and with 77, which does not exist and therefore matches nothing.
    gm->Levels()->SetSelected(3);
    EXPECT_TRUE(Met("GameConditionGameItemMatchesGameItem",
                    R"({"_gameItemType": 1, "_secondContext": {"ContextMode": 1, "Number": 3}})"));
    EXPECT_FALSE(Met("GameConditionGameItemMatchesGameItem",
                     R"({"_gameItemType": 1, "_secondContext": {"ContextMode": 1, "Number": 4}})"));
    EXPECT_FALSE(Met("GameConditionGameItemMatchesGameItem",
                     R"({"_gameItemType": 1, "_secondContext": {"ContextMode": 1, "Number": 77}})"));

    runtime().BeginBatch();
    auto* fourth =
        GameObject::Create("Fourth")->AddComponent<Brantel::GameStructure::Levels::Components::LevelGameItemContext>();
    fourth->Context.ContextMode = Mode::ByNumber;
    fourth->Context.Number = 4;
    runtime().EndBatch();
    GameConditionReference entry = EmbeddedCondition(
        "GameConditionGameItemMatchesGameItem",
        R"({"_gameItemType": 1, "_context": {"ContextMode": 3}, "_secondContext": {"ContextMode": 3}})");
    // Each context in reference mode takes one element of this list. Both get the same component,
    // so both resolve to level 4 and the numbers match.
    entry.SetObjectReferences({fourth, fourth});
    std::vector<GameConditionReference> list = {entry};
    EXPECT_TRUE(GameConditionHelper::AllConditionsMet(list));
    const auto references = list[0].ScriptableObject()->GetReferencesForContainer();
    ASSERT_TRUE(references);
    EXPECT_EQ(references->size(), 2u);

    GameConditionReference single = entry;
    // One reference cannot be assigned to two contexts, so it is dropped and even the first slot
    // stays null.
    single.SetObjectReferences({fourth});
    auto* condition = single.ScriptableObject();
    EXPECT_EQ((*condition->GetReferencesForContainer())[0].get(), nullptr) << "only a list of two is accepted";
}

TEST_F(GameConditionTest, CounterConditionsUseTheCountersOwnType)
{
    GameManager* gm = StartGame();
    auto* level = gm->Levels()->Selected();
    // Going up to 0.75 and back to 0.5 makes the current amount differ from the best one. With the
    // same limit of 0.75 the best condition holds and the current one does not.
    level->SetProgress(0.75f);
    level->SetProgress(0.5f);
    level->AddCoins(3);
    EXPECT_TRUE(Met(
        "GameConditionGameItemCounterAmountBest",
        R"({"_gameItemType": 1, "_counter": "Progress", "_comparison": "GreaterThanOrEqual", "_floatAmount": 0.75})"));
    EXPECT_FALSE(Met(
        "GameConditionGameItemCounterAmount",
        R"({"_gameItemType": 1, "_counter": "Progress", "_comparison": "GreaterThanOrEqual", "_floatAmount": 0.75})"));
    // Coins is an integer counter, so only _intAmount is compared, 3 with 3; the float amount of
    // 99 would fail if it were used.
    EXPECT_TRUE(Met(
        "GameConditionGameItemCounterAmount",
        R"({"_gameItemType": 1, "_counter": "Coins", "_comparison": "Equal", "_intAmount": 3, "_floatAmount": 99})"));

    std::vector<GameConditionReference> missing = {
        EmbeddedCondition("GameConditionGameItemCounterAmount", R"({"_gameItemType": 1, "_counter": "Gems"})")};
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(missing));
    // Evaluated a second time on the same instance, because a list may be checked every frame and
    // the warning must not repeat.
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(missing));
    EXPECT_EQ(log().CountContaining(LogType::Warning, "has no counter named 'Gems'"), 1) << "warned once";
}

TEST_F(GameConditionTest, ListsListenForTheFrameUpdateOnly)
{
    // This condition has no trigger messages of its own, as checked in an earlier test, so the
    // list relies on the update message.
    std::vector<GameConditionReference> list = {EmbeddedCondition("GameConditionGameItemCanUnlockWithCoins")};
    const auto messages = GameConditionHelper::GetListeningMessages(list);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::type_index(typeid(Brantel::GameStructure::GameItems::Messages::UpdateMessage)));

    // A static can be used in the lambda without a capture. It keeps its value when the test is
    // repeated in one process, hence the reset.
    static int updates = 0;
    updates = 0;
    const Brantel::Messaging::MessageListenerDelegate handler([](Brantel::Messaging::BaseMessage&) {
        ++updates;
        return true;
    });
    GameConditionHelper::AddListeners(list, handler); // no game manager yet: nothing to listen on
    StartGame();
    // The same handler object is passed to add and to remove. Three steps then give exactly 3
    // calls, one per frame, so the call made before the game started left no second registration
    // behind.
    GameConditionHelper::AddListeners(list, handler);
    Step(3);
    EXPECT_EQ(updates, 3);
    GameConditionHelper::RemoveListeners(list, handler);
    // The steps after removal would raise the count to 5 if the handler were still registered.
    Step(2);
    EXPECT_EQ(updates, 3);
}
