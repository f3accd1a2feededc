/*
 * Checks how a game item context finds its item in each mode (following the selection, by number,
 * captured from a loop, or through another holder) and when the runners built on it run again. The
 * small runner classes append to a list on each RunMethod call, so a test compares the whole
 * history in order and not just the last state. The fixture starts a game with five levels, and
 * its Add configures a component inside a batch, before its creation calls read the context. Tests
 * then move the selection, which takes effect within the call, or change counters, which need a
 * further Step.
 */
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/LevelGameItemContext.h"
#include "Brantel/GameStructure/Players/Components/PlayerGameItemContext.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::Components::GameItemContextBase;
using Brantel::GameStructure::GameItems::Components::GameItemContextBaseRunnable;
using Brantel::GameStructure::GameItems::Components::GameItemContextBaseSelectableTypeRunnable;
using Brantel::GameStructure::GameItems::Components::GameItemContextBaseSelectableTypeRunnableCounter;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::GameItems::ObjectModel::GameItemContext;
using Brantel::GameStructure::Levels::Components::LevelGameItemContext;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::GameStructure::Players::Components::PlayerGameItemContext;
using Engine::GameObject;
using Engine::LogType;
using Mode = GameItemContext::ContextModeType;

namespace {

// Records the item each run saw, as "start 3" or "again 4".
class LevelRunner : public GameItemContextBaseRunnable<Level> {
public:
    // Supplies the levels as the items this runner works on. Null when there is no GameManager
    // instance, so the lookup can be made without a running game.
    Manager* GetGameItemManager() override
    {
        GameManager* gm = GameManager::Instance();
        return gm ? gm->Levels() : nullptr;
    }
    void RunMethod(bool isStart) override
    {
        // The item is turned into text during the run itself, so later selection changes cannot
        // alter an entry already logged.
        runs.push_back(std::string(isStart ? "start " : "again ") + GameItem::NumberOf(GetGameItem()));
    }
    std::vector<std::string> runs;
};

// Needs no manager override, unlike LevelRunner, because the kind of item is chosen per instance
// through GameItemType. It logs the item's text and not its number, so an entry such as "again
// Level 2" shows the kind as well.
class AnyKindRunner : public GameItemContextBaseSelectableTypeRunnable {
public:
    void RunMethod(bool isStart) override
    {
        runs.push_back(std::string(isStart ? "start " : "again ") + GameItem::TextOf(GetGameItem()));
    }
    std::vector<std::string> runs;
};

// Logs only whether a run was the first or a repeat, as the counter tests care about how often it
// runs and not which item it saw.
class CounterRunner : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    void RunMethod(bool isStart) override { runs.push_back(isStart ? "start" : "again"); }
    std::vector<std::string> runs;
};

class GameItemContextTest : public Testing::BrantelTest {
protected:
    GameItemContextTest() : BrantelTest({Testing::FixturePath("managers")}) {}

    // CounterRunner exists only in this test, so it is registered by name together with its base
    // class. The scene file test expects to find one on a loaded object.
    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        Engine::TypeRegistry::Current().Class<CounterRunner, GameItemContextBaseSelectableTypeRunnableCounter>(
            "ContextTests.CounterRunner");
    }

    // Hides the base method of the same name, hence the qualified call inside. The five levels set
    // the range the tests rely on: numbers 1 to 5 exist, 99 does not.
    GameManager* StartGame()
    {
        return BrantelTest::StartGame([](GameManager& gm) {
            gm.DisplayChangeCheckDelay = 0;
            gm.LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
            gm.NumberOfAutoCreatedLevels = 5;
        });
    }

    // A component of type T on a new object, with its context set before its creation calls.
    template <class T>
    T* Add(const std::string& name, const std::function<void(T&)>& configure = {})
    {
        // The batch holds back the creation calls until EndBatch. Modes that act at creation, such
        // as FromLoop, would otherwise see the default context and not the configured one.
        runtime().BeginBatch();
        T* component = GameObject::Create(name)->AddComponent<T>();
        // An empty std::function tests as false here; calling it would throw
        // std::bad_function_call.
        if (configure)
            configure(*component);
        runtime().EndBatch();
        return component;
    }
};

} // namespace

// The runner's context is left untouched, so this also fixes Selected as the default mode.
TEST_F(GameItemContextTest, SelectedFollowsTheSelectionUntilDestroyed)
{
    GameManager* gm = StartGame();
    LevelRunner* runner = Add<LevelRunner>("Runner");
    Step();
    EXPECT_EQ(runner->runs, (std::vector<std::string>{"start 1"}));
    gm->Levels()->SetSelected(3);
    // Selecting the same level twice must add only one "again 3". SelectNext then moves from 3 to
    // 4. There is no Step before the check, so the reruns have to happen inside the selection
    // calls.
    gm->Levels()->SetSelected(3);
    gm->Levels()->SelectNext();
    EXPECT_EQ(runner->runs, (std::vector<std::string>{"start 1", "again 3", "again 4"}));

    Engine::Object::DestroyImmediate(runner);
    // This change would reach the destroyed runner if it were still subscribed. The pointer must
    // not be used after this point.
    gm->Levels()->SetSelected(1);
    EXPECT_EQ(gm->Levels()->SelectedChanged.size(), 0u) << "unsubscribed on destruction";
}

TEST_F(GameItemContextTest, ByNumberKeepsItsItemAndAMissingNumberSkipsTheRun)
{
    GameManager* gm = StartGame();
    LevelRunner* third = Add<LevelRunner>("Third", [](LevelRunner& r) {
        r.Context.ContextMode = Mode::ByNumber;
        r.Context.Number = 3;
    });
    // Only five levels exist, so number 99 finds nothing. The runner is still created normally; it
    // just has no item to run for.
    LevelRunner* missing = Add<LevelRunner>("Missing", [](LevelRunner& r) {
        r.Context.ContextMode = Mode::ByNumber;
        r.Context.Number = 99;
    });
    Step();
    gm->Levels()->SetSelected(5);
    EXPECT_EQ(third->runs, (std::vector<std::string>{"start 3"})) << "not following the selection";
    EXPECT_EQ(third->GetGameItem()->Number(), 3);
    EXPECT_EQ(third->GetGameItem<Level>(), gm->Levels()->GetItem(3));
    // Asking for the wrong type gives null and not a miscast pointer: the item is a Level, the
    // request is for a Player.
    EXPECT_EQ(third->GetGameItem<Brantel::GameStructure::Players::ObjectModel::Player>(), nullptr);
    EXPECT_EQ(missing->GetGameItem(), nullptr);
    EXPECT_TRUE(missing->runs.empty()) << "no item, no run";
}

TEST_F(GameItemContextTest, FromLoopCapturesTheItemCurrentAtCreation)
{
    GameManager* gm = StartGame();
    std::vector<LevelGameItemContext*> buttons;
    // The enumerator makes each level current in turn. The button has to be added inside the loop
    // body, so that its creation calls run while that level is the current one.
    auto levels = gm->Levels()->GetEnumerator();
    while (levels.MoveNext())
        buttons.push_back(Add<LevelGameItemContext>(
            "Button", [](LevelGameItemContext& c) { c.Context.ContextMode = Mode::FromLoop; }));
    ASSERT_EQ(buttons.size(), 5u);
    // The enumeration is over by now, so the items must have been stored at creation. Index 0
    // holds level 1, index 4 holds level 5.
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->GetGameItem()->Number(), static_cast<int32_t>(i + 1));

    // Created after MoveNext has returned false, so there is nothing to capture.
    LevelGameItemContext* late =
        Add<LevelGameItemContext>("Late", [](LevelGameItemContext& c) { c.Context.ContextMode = Mode::FromLoop; });
    EXPECT_EQ(late->GetGameItem(), nullptr) << "outside an enumeration there is no current item";
}

TEST_F(GameItemContextTest, ReferencesFollowSelectedHoldersAndReuseCachedOnes)
{
    GameManager* gm = StartGame();
    LevelGameItemContext* selected = Add<LevelGameItemContext>("Selected");
    LevelGameItemContext* byNumber = Add<LevelGameItemContext>("ByNumber", [](LevelGameItemContext& c) {
        c.Context.ContextMode = Mode::ByNumber;
        c.Context.Number = 2;
    });
    // Makes a holder that has no item of its own and points at another holder, which may itself be
    // a reference.
    auto referTo = [&](GameItemContextBase* target) {
        return Add<LevelGameItemContext>("Referrer", [target](LevelGameItemContext& c) {
            c.Context.ContextMode = Mode::Reference;
            c.Context.ReferencedGameItemContextBase = target;
        });
    };
    LevelGameItemContext* toSelected = referTo(selected);
    LevelGameItemContext* toByNumber = referTo(byNumber);
    // Two hops: chain leads to toSelected, which leads to selected. Both the item and the reported
    // mode come from the far end.
    LevelGameItemContext* chain = referTo(toSelected);

    EXPECT_EQ(toSelected->GetGameItem()->Number(), 1);
    // The same holder gave level 1 just before and must give 4 now, so an item reached through a
    // Selected holder may not be kept from the first lookup.
    gm->Levels()->SetSelected(4);
    EXPECT_EQ(toSelected->GetGameItem()->Number(), 4);
    EXPECT_EQ(chain->GetGameItem()->Number(), 4);
    EXPECT_EQ(chain->Context.GetReferencedContextMode(), Mode::Selected);
    EXPECT_EQ(toByNumber->Context.GetReferencedContextMode(), Mode::ByNumber);

    // This lookup through the reference is what fills byNumber's own cache, so it has to come
    // before the CachedGameItem check.
    EXPECT_EQ(toByNumber->GetGameItem()->Number(), 2);
    EXPECT_EQ(byNumber->CachedGameItem()->Number(), 2) << "the referenced holder's cache is filled";
    // Puts level 5 in the cache while Number stays 2. Getting 5 through the reference then proves
    // the cache was read and the number not looked up again.
    byNumber->SetGameItem(gm->Levels()->GetItem(5));
    EXPECT_EQ(toByNumber->GetGameItem()->Number(), 5) << "a cached ByNumber item is reused";

    // Reference mode with no target set: the mode reported stays Reference and the item is null.
    LevelGameItemContext* dangling =
        Add<LevelGameItemContext>("Dangling", [](LevelGameItemContext& c) { c.Context.ContextMode = Mode::Reference; });
    EXPECT_EQ(dangling->Context.GetReferencedContextMode(), Mode::Reference);
    EXPECT_EQ(dangling->GetGameItem(), nullptr);
}

TEST_F(GameItemContextTest, AReferenceLoopResolvesToNothingWithAnError)
{
    StartGame();
    LevelGameItemContext* a = Add<LevelGameItemContext>("A");
    LevelGameItemContext* b = Add<LevelGameItemContext>("B", [a](LevelGameItemContext& c) {
        c.Context.ContextMode = Mode::Reference;
        c.Context.ReferencedGameItemContextBase = a;
    });
    // The loop can only be closed once both holders exist, so the first starts in the default mode
    // and is turned towards the second afterwards. The lookup must end with null and not go round
    // for ever.
    a->Context.ContextMode = Mode::Reference;
    a->Context.ReferencedGameItemContextBase = b;
    EXPECT_EQ(b->Context.GetReferencedContextMode(), Mode::Reference);
    EXPECT_EQ(b->GetGameItem(), nullptr);
    // At least one, since the number of lookups that report the loop is not part of the rule.
    EXPECT_GE(log().CountContaining(LogType::Error, "references form a loop"), 1);
}

TEST_F(GameItemContextTest, SelectableTypeRunnersResolveByKind)
{
    GameManager* gm = StartGame();
    AnyKindRunner* levels =
        Add<AnyKindRunner>("Levels", [](AnyKindRunner& r) { r.GameItemType = GameConfiguration::GameItemType::Level; });
    // The cast yields a kind for which no manager is expected, so there is no item and the start
    // run is skipped.
    AnyKindRunner* nothing = Add<AnyKindRunner>(
        "Nothing", [](AnyKindRunner& r) { r.GameItemType = static_cast<GameConfiguration::GameItemType>(7); });
    Step();
    gm->Levels()->SetSelected(2);
    EXPECT_EQ(levels->runs, (std::vector<std::string>{"start Level 1", "again Level 2"}));
    EXPECT_EQ(nothing->GetIBaseGameItemManager(), nullptr);
    EXPECT_TRUE(nothing->runs.empty());
}

// Four runners differ in item kind and counter name, and the same three changes are made for all
// of them. Only the runners whose counter on their own item changed may run again.
TEST_F(GameItemContextTest, ACounterRunnerReRunsForItsCounterOfItsItemOnly)
{
    GameManager* gm = StartGame();
    CounterRunner* coins = Add<CounterRunner>("Coins", [](CounterRunner& r) {
        r.GameItemType = GameConfiguration::GameItemType::Player;
        r.Counter = "Coins";
    });
    CounterRunner* health = Add<CounterRunner>("Health", [](CounterRunner& r) {
        r.GameItemType = GameConfiguration::GameItemType::Player;
        r.Counter = "Health";
    });
    CounterRunner* unknown = Add<CounterRunner>("Unknown", [](CounterRunner& r) {
        r.GameItemType = GameConfiguration::GameItemType::Player;
        r.Counter = "Gems";
    });
    CounterRunner* levelCoins = Add<CounterRunner>("LevelCoins", [](CounterRunner& r) {
        r.GameItemType = GameConfiguration::GameItemType::Level;
        r.Counter = "Coins";
    });
    // Lets the start runs happen first, so that later entries can only come from the counter
    // changes.
    Step();
    EXPECT_EQ(coins->CounterReference(), gm->Player()->GetCounter("Coins"));
    EXPECT_EQ(unknown->CounterReference(), nullptr);

    // Coins, points and health all change before the next frame. The coins runner must still gain
    // just one entry, which shows that the points change did not reach it.
    gm->Player()->AddCoins(5);
    gm->Player()->AddPoints(5);
    gm->Player()->SetHealth(0.5f);
    EXPECT_EQ(coins->runs, (std::vector<std::string>{"start"})) << "messages arrive in the next frame";
    Step();
    EXPECT_EQ(coins->runs, (std::vector<std::string>{"start", "again"})) << "not for the score";
    EXPECT_EQ(health->runs, (std::vector<std::string>{"start", "again"})) << "float counters listen for float changes";
    EXPECT_EQ(levelCoins->runs, (std::vector<std::string>{"start"})) << "another item's coins";
    EXPECT_TRUE(unknown->runs.empty()) << "no counter, no run";

    // Disabled before the change is made, so the message of the next frame finds no listener and
    // the count stays at 2.
    coins->SetEnabled(false);
    gm->Player()->AddCoins(1);
    Step();
    EXPECT_EQ(coins->runs.size(), 2u) << "a disabled runner does not listen";
}

TEST_F(GameItemContextTest, ContextsAndReferencesFromASceneFile)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Contexts")) << log().Dump();
    auto* holder = GameObject::Find("Level three")->GetComponent<LevelGameItemContext>();
    auto* referrer = GameObject::Find("Coins display")->GetComponent<CounterRunner>();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(referrer, nullptr);
    EXPECT_EQ(holder->Context.ContextMode, Mode::ByNumber);
    EXPECT_EQ(holder->GetGameItem()->Number(), 3);
    // The reference stored in the scene must point at the live component found above, not at a
    // copy. The mode, item and counter checked next are all reached through it.
    EXPECT_EQ(referrer->Context.ReferencedGameItemContextBase.get(), holder);
    EXPECT_EQ(referrer->Context.GetReferencedContextMode(), Mode::ByNumber);
    EXPECT_EQ(referrer->GetGameItem()->Number(), 3);
    EXPECT_EQ(referrer->CounterReference(), GameManager::Instance()->Levels()->GetItem(3)->GetCounter("Coins"));
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}
