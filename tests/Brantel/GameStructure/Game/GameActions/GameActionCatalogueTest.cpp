/*
 * Exercises the individual game actions by running them from a list, as the components do, and
 * checking the object, player, level or log they affect. Runner puts actions on a named object and
 * initialises them with it as owner; Run executes that list, optionally with the other object of a
 * contact. Warnings quote the runner's name, so the tests can match the full text. Player and item
 * actions need StartGame first, and level actions need StartLevel after it. The log is cleared
 * between parts of a test where warnings are counted afresh.
 */
#include "../ObjectModel/GameLogicTest.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/Game/GameActions/Audio/GameActionPlayAudioClip.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionSwapGameObjects.h"
#include "Brantel/GameStructure/Game/GameActions/UI/GameActionSetButtonInteractableState.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Brantel/Preferences/PreferencesFactory.h"

#include <memory>

using namespace LogicTests;
using Brantel::GameStructure::Levels::LevelManager;
using Engine::GameObject;
using Engine::LogType;

namespace {

class GameActionCatalogueTest : public GameLogicTest {
protected:
    // Follows the base set-up and sets the log level explicitly, because many tests here count
    // warnings.
    void SetUp() override
    {
        GameLogicTest::SetUp();
        Brantel::Debugging::MyDebug::SetDebugLevel(Brantel::Debugging::MyDebug::DebugLevelType::Information);
    }

    // A runner holding `actions`, initialised as owner.
    ListHolder* Runner(const std::string& name, std::vector<GameActionReference> actions)
    {
        // The name ends up in the warnings, so each test gives its runner one that it can look
        // for.
        ListHolder* holder = AddHolder(name);
        holder->ActionReferences = std::move(actions);
        // The list is initialised where it finally lives, after the move, and before any run,
        // since the actions need their owner.
        GameActionHelper::InitialiseGameActions(holder->ActionReferences, holder);
        return holder;
    }
    // Runs the whole list `times` times without stepping a frame, sharing one context and passing
    // isStart as false. Without `other` the context names no object, as when a list is run outside
    // a contact.
    static void Run(ListHolder* holder, int times = 1, GameObject* other = nullptr)
    {
        auto context = std::make_shared<GameAction::GameActionInvocationContext>();
        context->OtherGameObject = other;
        for (int i = 0; i < times; ++i)
            GameActionHelper::ExecuteGameActions(holder->ActionReferences, false, context);
    }

    // Callers start the game first. AutoStart is set inside the batch, so the level is running
    // once the frame has been stepped.
    LevelManager* StartLevel()
    {
        runtime().BeginBatch();
        auto* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        manager->AutoStart = true;
        runtime().EndBatch();
        Step();
        return manager;
    }
};

} // namespace

// Fixes health and lives to known values, but compares coins and score as differences, since the
// player may already have some.
TEST_F(GameActionCatalogueTest, PlayerActionsChangeTheSelectedPlayerWithinItsBounds)
{
    GameManager* gm = StartGame();
    auto* player = gm->Player();
    ASSERT_NE(player, nullptr);
    player->SetHealth(1.0f);
    player->SetLives(1);
    const int32_t coins = player->Coins();
    const int32_t score = player->Score();

    // Eleven steps of -0.1 from 1.0 would give -0.1, so the result of 0 shows the clamp, where ten
    // would merely arrive there.
    Run(Runner("Spike", {Embedded("GameActionChangePlayerHealth")}), 11);
    EXPECT_FLOAT_EQ(player->Health(), 0.0f) << "eleven steps of the default -0.1 clamp at 0";

    // Three steps of -1 from 1 life would give -2 without the lower bound.
    Run(Runner("Trap", {Embedded("GameActionChangePlayerLives")}), 3);
    EXPECT_EQ(player->Lives(), 0) << "the default -1 stops at the counter's minimum";

    // Run twice: coins use the default of 1 and gain 2, score uses 25 and gains 50.
    Run(Runner("Pickup", {Embedded("GameActionChangePlayerCoins"),
                          Embedded("GameActionChangePlayerScore", R"({"_amount": 25})")}),
        2);
    EXPECT_EQ(player->Coins(), coins + 2);
    EXPECT_EQ(player->Score(), score + 50);
}

TEST_F(GameActionCatalogueTest, LevelActionsNeedARunningLevel)
{
    GameManager* gm = StartGame();
    auto* level = gm->Levels()->Selected();
    // The same list is run before and after a level exists, so the difference is due to the level
    // alone.
    ListHolder* goal = Runner("Goal", {Embedded("GameActionChangeLevelCoins", R"({"_amount": 3})"),
                                       Embedded("GameActionChangeLevelScore"),
                                       Embedded("GameActionWinStar", R"({"_starNumber": 2})")});
    ListHolder* win = Runner("Flag", {Embedded("GameActionWinLevel")});
    Run(goal);
    EXPECT_EQ(level->Coins(), 0) << "no level manager: nothing happens";

    LevelManager* manager = StartLevel();
    ASSERT_TRUE(manager->IsLevelRunning());
    Run(goal);
    EXPECT_EQ(level->Coins(), 3);
    // No amount was given, so the default of 1 applies.
    EXPECT_EQ(level->Score(), 1);
    EXPECT_TRUE(level->IsStarWon(2));
    // Star 1 stays unwon: winning star 2 does not bring the lower one with it.
    EXPECT_FALSE(level->IsStarWon(1));

    Run(win);
    EXPECT_TRUE(manager->IsLevelFinished());
    // Made after the win, so it arrives at a level that is already over.
    Run(Runner("Pit", {Embedded("GameActionLoseLevel")}));
    EXPECT_TRUE(manager->IsLevelFinished()) << "a finished level ignores a second game over";
}

TEST_F(GameActionCatalogueTest, LoseLevelEndsTheRunningLevel)
{
    StartGame();
    LevelManager* manager = StartLevel();
    Run(Runner("Pit", {Embedded("GameActionLoseLevel")}));
    EXPECT_TRUE(manager->IsLevelFinished());
    EXPECT_FALSE(manager->IsLevelRunning());
}

TEST_F(GameActionCatalogueTest, SceneObjectActionsWarnWithBothNamesWhenNothingIsTargeted)
{
    GameObject* door = GameObject::Create("Door");
    door->SetActive(false);
    // This target type takes the object from the contact, so running it without one leaves nothing
    // to act on.
    ListHolder* runner = Runner("Switch", {Embedded("GameActionEnableGameObject", R"({"_targetType": 2})")});
    Run(runner);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(
        log().Count(LogType::Warning, "No Target is specified for the action GameActionEnableGameObject on Switch"), 1)
        << log().Dump();

    // In a contact it acts on the other object.
    Run(runner, 1, door);
    EXPECT_TRUE(door->activeSelf());

    // Starts the warning counts from zero for the next part.
    log().Clear();
    // Target type 1 takes a given object, and none is given to either action here.
    Run(Runner("Hider", {Embedded("GameActionDisableGameObject", R"({"_targetType": 1})"),
                         Embedded("GameActionDestroyGameObject", R"({"_targetType": 1})")}));
    EXPECT_EQ(log().Count(LogType::Warning), 1) << "Disable warns, Destroy does not: " << log().Dump();

    log().Clear();
    Run(Runner("Odd", {Embedded("GameActionDisableGameObject", R"({"_targetType": 9})")}));
    EXPECT_EQ(log().Count(LogType::Warning, "No Target is specified for the action GameActionDisableGameObject on Odd"),
              2)
        << "the helper's warning, then the action's own";

    // With no settings the action targets the object it sits on, here the runner itself.
    ListHolder* self = Runner("Crate", {Embedded("GameActionDestroyGameObject")});
    Run(self);
    // The object can still be found until the frame in which it was destroyed has ended.
    Step();
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);
}

// Compares the action with the immediate swap it builds on: the action refuses to work without a
// from-object, whereas the swap handles whichever side it is given.
TEST_F(GameActionCatalogueTest, SwapWithEitherSideMissing)
{
    GameObject* from = GameObject::Create("Closed");
    GameObject* to = GameObject::Create("Open");
    struct Case {
        const char* name;
        GameObject* switchFrom;
        GameObject* switchTo;
        bool fromActive, toActive;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"Both", from, to, false, true, 0},
        {"OnlyFrom", from, nullptr, false, false, 0},
        {"OnlyTo", nullptr, to, true, false, 1}, // no from-object: nothing is swapped
    };
    for (const Case& c : cases) {
        // Each case starts from the same state, so an unchanged object can be told from one
        // switched by an earlier case.
        from->SetActive(true);
        to->SetActive(false);
        log().Clear();
        // The two objects are handed over in the order from, to; a null stands for a target left
        // empty.
        ListHolder* runner = Runner(c.name, {Embedded("GameActionSwapGameObjects", R"({"_switchFromTargetType": 1})",
                                                      {c.switchFrom, c.switchTo})});
        Run(runner);
        EXPECT_EQ(from->activeSelf(), c.fromActive) << c.name;
        EXPECT_EQ(to->activeSelf(), c.toActive) << c.name;
        EXPECT_EQ(log().Count(LogType::Warning), c.warnings) << c.name << log().Dump();
    }

    using Animation = GameObjectToGameObjectAnimation;
    // Reverses the starting state so that each one-sided swap below has a visible effect.
    from->SetActive(false);
    to->SetActive(true);
    Animation::SwapImmediately(nullptr, from);
    EXPECT_TRUE(from->activeSelf()) << "only a target: activated";
    Animation::SwapImmediately(to, nullptr);
    EXPECT_FALSE(to->activeSelf()) << "only a source: deactivated";
}

// Covers two lookups: a button of the action's own or given target is kept after the first find,
// while one from a contact is looked up on each run.
TEST_F(GameActionCatalogueTest, ButtonIsCachedForItsOwnObjectButNotForContacts)
{
    ListHolder* panel =
        Runner("Panel", {Embedded("GameActionSetButtonInteractableState", R"({"_interactable": true})")});
    // Sits on the runner's own object, which is the action's default target.
    auto* first = panel->gameObject()->AddComponent<Engine::Button>();
    first->SetInteractable(false);
    Run(panel);
    EXPECT_TRUE(first->interactable());

    // The button found first stays the one acted on while it exists.
    auto* action = dynamic_cast<Brantel::GameStructure::Game::GameActions::UI::GameActionSetButtonInteractableState*>(
        panel->ActionReferences[0].ScriptableObject());
    ASSERT_NE(action, nullptr);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* other = elsewhere->AddComponent<Engine::Button>();
    other->SetInteractable(false);
    // Points the action at a different button after the first run. The next run still changes the
    // first one, which shows that the find is kept.
    action->SetTargetType(GameActionHelper::TargetType::Specified);
    action->SetTarget(other);
    first->SetInteractable(false);
    Run(panel);
    EXPECT_TRUE(first->interactable());
    EXPECT_FALSE(other->interactable());

    // Once it has gone the button is looked up again instead of dangling.
    Engine::Object::DestroyImmediate(first);
    // The kept button was removed at once, without a frame in between, so this run has to notice
    // that and fall back to the target set above.
    Run(panel);
    EXPECT_TRUE(other->interactable());

    // One action meets two objects in turn. Keeping the button from A would leave B's unchanged.
    ListHolder* contact =
        Runner("Pad", {Embedded("GameActionSetButtonInteractableState",
                                R"({"_targetType": 2, "_interactable": true, "_animateChanges": true})")});
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* buttonA = a->AddComponent<Engine::Button>();
    auto* buttonB = b->AddComponent<Engine::Button>();
    buttonA->SetInteractable(false);
    buttonB->SetInteractable(false);
    Run(contact, 1, a);
    Run(contact, 1, b);
    EXPECT_TRUE(buttonA->interactable());
    EXPECT_TRUE(buttonB->interactable());
    // One warning per run: the animation is not carried out, but the button state is still set.
    EXPECT_EQ(log().Count(LogType::Warning,
                          "Animation of Button Interactable State changes is only supported if using the Glidework "
                          "asset. See the Menu | Window | Brantel | Integrations Window for more information."),
              2);
}

// Gives both amounts to each action, so using the wrong one would show in the result.
TEST_F(GameActionCatalogueTest, CounterActionsUseTheAmountOfTheCounterKind)
{
    GameManager* gm = StartGame();
    auto* player = gm->Player();
    player->SetHealth(0.5f);
    player->SetCoins(10);
    ListHolder* change = Runner(
        "Change",
        {Embedded("GameActionGameItemChangeCounterAmount",
                  R"({"_gameItemType": "Player", "_counter": "Health", "_intAmount": 7, "_floatAmount": 0.25})"),
         Embedded("GameActionGameItemChangeCounterAmount",
                  R"({"_gameItemType": "Player", "_counter": "Coins", "_intAmount": 7, "_floatAmount": 0.25})")});
    Run(change);
    // 0.5 plus the float amount 0.25. Adding the int amount of 7 instead would miss this value.
    EXPECT_FLOAT_EQ(player->Health(), 0.75f);
    // 10 plus the int amount 7, with the float amount ignored.
    EXPECT_EQ(player->Coins(), 17);

    // The third action names a counter that does not exist; it must leave the two values set
    // before it as they are.
    ListHolder* set = Runner(
        "Set", {Embedded("GameActionGameItemSetCounterAmount",
                         R"({"_gameItemType": "Player", "_counter": "Health", "_intAmount": 7, "_floatAmount": 0.25})"),
                Embedded("GameActionGameItemSetCounterAmount",
                         R"({"_gameItemType": "Player", "_counter": "Coins", "_intAmount": 4})"),
                Embedded("GameActionGameItemSetCounterAmount",
                         R"({"_gameItemType": "Player", "_counter": "NoSuchCounter", "_intAmount": 4})")});
    Run(set);
    EXPECT_FLOAT_EQ(player->Health(), 0.25f);
    EXPECT_EQ(player->Coins(), 4);
}

// Unlocking and saving are separate steps, and the action performs just the first.
TEST_F(GameActionCatalogueTest, UnlockChangesTheItemInMemoryOnly)
{
    GameManager* gm = StartGame();
    auto* level = gm->Levels()->GetItem(3);
    ASSERT_NE(level, nullptr);
    // The level must start out locked, otherwise the check after the run would prove nothing.
    ASSERT_FALSE(level->IsUnlocked());
    Run(Runner("Key", {Embedded("GameActionGameItemUnlock",
                                R"({"_gameItemType": "Level", "_context": {"ContextMode": 1, "Number": 3}})")}));
    EXPECT_TRUE(level->IsUnlocked());
    // Looks for the item's own stored key, which is absent because nothing has saved the level
    // since it was unlocked.
    EXPECT_FALSE(Brantel::Preferences::PreferencesFactory::HasKey(level->FullKey("IsU")))
        << "not saved until the item's next save";
}

TEST_F(GameActionCatalogueTest, RigidbodyTypeAndInstantiateReportWhatIsMissing)
{
    ListHolder* runner = Runner("Platform", {Embedded("GameActionPhysics2DRigidbodyType", R"({"_bodyType": 2})")});
    Run(runner);
    EXPECT_EQ(
        log().Count(LogType::Warning, "No rigidbody found for the action GameActionPhysics2DRigidbodyType on Platform"),
        1)
        << log().Dump();
    // Added after a run that found nothing. The next run finds it, so an earlier miss is not
    // remembered.
    auto* body = runner->gameObject()->AddComponent<Engine::Rigidbody2D>();
    Run(runner);
    EXPECT_EQ(body->bodyType(), Engine::RigidbodyType2D::Static);

    GameObject* prefab = GameObject::Create("Sparkle");
    GameObject* spot = GameObject::Create("Spot");
    spot->transform()->SetPosition({4, 5, 0});
    // The referenced objects are given in order: the prefab, then the transform that supplies the
    // location.
    ListHolder* spawner =
        Runner("Spawner",
               {Embedded("GameActionInstantiatePrefab", R"({"_locationTargetType": 1})", {prefab, spot->transform()})});
    Run(spawner);
    Run(spawner);
    int copies = 0;
    // Walks the root objects because both copies share a name and a search by name would return
    // one. It also requires that they were created without a parent.
    for (GameObject* root : spot->scene()->GetRootGameObjects())
        if (root->name() == "Sparkle(Clone)") {
            ++copies;
            EXPECT_EQ(root->transform()->position(), Engine::Vector3(4, 5, 0));
        }
    EXPECT_EQ(copies, 2);

    log().Clear();
    // The prefab is given but the location is left out, so the warning names the missing location.
    Run(Runner("Empty", {Embedded("GameActionInstantiatePrefab", R"({"_locationTargetType": 1})", {prefab})}));
    EXPECT_EQ(log().Count(LogType::Warning,
                          "No Target Location is specified for the action GameActionInstantiatePrefab on Empty"),
              1)
        << log().Dump();
}

// These two actions must still load from their class names, and running them must leave no trace
// in the log.
TEST_F(GameActionCatalogueTest, PoolingActionsLoadAndDoNothing)
{
    ListHolder* runner =
        Runner("Pool", {Embedded("GameActionAddPooledItem", R"({"_poolName": "Coins", "_locationTargetType": 1})"),
                        Embedded("GameActionCistrelInformation"), Embedded("RecordingAction")});
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(runner->ActionReferences[i].ScriptableObject(), nullptr) << i;
    Run(runner);
    // The recording action stands last, so its single run shows that the actions before it did not
    // stop the list.
    EXPECT_EQ(dynamic_cast<RecordingAction*>(runner->ActionReferences[2].ScriptableObject())->executions.size(), 1u);
    EXPECT_EQ(log().Count(LogType::Warning) + log().Count(LogType::Error), 0) << log().Dump();
}

// Effects are played through audio sources held by the game manager, so the same action is tried
// without one and then with one.
TEST_F(GameActionCatalogueTest, PlayAudioClipPlaysAnEffectThroughTheGameManager)
{
    // 8000 samples at 8000 per second make a clip of one second. The runtime takes the clip over,
    // so the test does not delete it.
    auto* clip =
        static_cast<Engine::AudioClip*>(runtime().AdoptObject(Engine::AudioClip::Create("Pling", 8000, 1, 8000)));
    ListHolder* early = Runner("Early", {Embedded("GameActionPlayAudioClip", "", {clip})});
    Run(early); // no game manager yet: nothing to play through, and no fault
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();

    GameManager* gm = StartGame();
    // The manager may already hold sources, so the test counts from here instead of assuming there
    // are none.
    const size_t sourcesBefore = gm->EffectAudioSources().size();
    ListHolder* speaker = Runner("Speaker", {Embedded("GameActionPlayAudioClip", "", {clip})});
    Run(speaker, 2);
    // The first effect is still playing, so the second needs a source of its own.
    ASSERT_EQ(gm->EffectAudioSources().size(), sourcesBefore + 2);
    // Starts at the old size so that it inspects just the sources added by the two runs.
    for (size_t i = sourcesBefore; i < gm->EffectAudioSources().size(); ++i) {
        const Engine::AudioSource* source = gm->EffectAudioSources()[i].get();
        EXPECT_EQ(source->clip().get(), clip) << i;
        EXPECT_TRUE(source->isPlaying()) << i;
        EXPECT_FLOAT_EQ(source->pitch(), 1) << "normal pitch";
    }

    // Read back through the container form: exactly the clip.
    auto* action = dynamic_cast<Brantel::GameStructure::Game::GameActions::Audio::GameActionPlayAudioClip*>(
        speaker->ActionReferences[0].ScriptableObject());
    ASSERT_NE(action, nullptr);
    // Compares the pointer, so a copy of the clip would not pass.
    EXPECT_EQ(action->AudioClip(), clip);
}
