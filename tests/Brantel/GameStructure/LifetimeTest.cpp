/*
 * Checks what survives when a game manager is destroyed, switched off or given other levels. Kept
 * items, listeners in the middle of a delivery and selection contexts all hold links to a manager
 * or its messenger, and the tests break those links and look at what is left. The later tests
 * cover the display watcher, setting flags through reflection and the default kind of a selectable
 * context. GameManager's static functions reach whichever instance is current, so the order of
 * creating and destroying managers matters.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/Game/Messages/ResolutionChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnable.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/MethodInfo.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::Components::GameItemContextBaseRunnable;
using Brantel::GameStructure::GameItems::Components::GameItemContextBaseSelectableTypeRunnable;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Brantel::Messaging::BaseMessage;
using Engine::GameObject;
using Engine::LogType;
using Engine::Ref;
using Mode = GameManager::GameItemSetupMode;

namespace {

// Carries no data; the type alone selects the listeners.
class PokeMessage : public BaseMessage {};

// Counts the runs of a levels context that follows the selection.
class LevelFollower : public GameItemContextBaseRunnable<Level> {
public:
    // Asks for the current levels on each call, so the answer changes after SetLevels and is null
    // without a game manager.
    Manager* GetGameItemManager() override
    {
        GameManager* gm = GameManager::Instance();
        return gm ? gm->Levels() : nullptr;
    }
    void RunMethod(bool) override { ++runs; }
    int runs = 0;
};

// Finds its manager through the GameItemType field, where LevelFollower overrides the lookup.
class AnyKindFollower : public GameItemContextBaseSelectableTypeRunnable {
public:
    void RunMethod(bool) override { ++runs; }
    int runs = 0;
};

// Destroys the game manager's object when it hears a PokeMessage.
class GameManagerBreaker : public Engine::MonoBehaviour {
public:
    // Needs a live game manager, so it can handle one poke per manager.
    bool Break(BaseMessage&)
    {
        Engine::Object::DestroyImmediate(GameManager::Instance()->gameObject());
        return false;
    }
};

// Sits on an object of its own, so it outlives the game manager's object and can still count.
class Witness : public Engine::MonoBehaviour {
public:
    int heard = 0;
    bool Hear(BaseMessage&)
    {
        ++heard;
        return false;
    }
};

class LifetimeTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("managers")});
    }

    GameManager* StartGame(const std::function<void(GameManager&)>& configure = {})
    {
        runtime().BeginBatch();
        GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Set before configure, so a test of the display watcher can put in its own delay.
        gm->DisplayChangeCheckDelay = 0;
        if (configure)
            configure(*gm);
        runtime().EndBatch();
        return gm;
    }

    // World 1 gets levels 1 to 5 and world 2 gets levels 6 to 10. Static, so that its address can
    // be passed as the configure function.
    static void TwoWorldsOfFiveLevels(GameManager& gm)
    {
        gm.WorldSetupMode = Mode::Automatic;
        gm.NumberOfAutoCreatedWorlds = 2;
        gm.LevelSetupMode = Mode::Automatic;
        gm.WorldLevelNumbers = {{1, 5}, {6, 10}};
    }
};

} // namespace

TEST_F(LifetimeTest, ItemsKeptAfterTheGameManagerIsGoneChangeButSendNothing)
{
    GameManager* gm = StartGame([](GameManager& g) {
        g.LevelSetupMode = Mode::Automatic;
        g.NumberOfAutoCreatedLevels = 3;
    });
    // Ref handles keep the items usable after their game manager has gone, as the two asserts
    // below confirm.
    const Ref<Player> player = gm->Player();
    const Ref<Level> level = gm->Levels()->GetItem(2);
    Engine::Object::DestroyImmediate(gm->gameObject());
    ASSERT_EQ(GameManager::Instance(), nullptr);
    ASSERT_TRUE(player);
    ASSERT_TRUE(level);

    // Each of these changes would normally be announced, but the messenger went with the game
    // manager. The values must still change.
    player->AddCoins(1);
    player->SetCustomName("Ada");
    level->AddPoints(5);
    level->SetStarsWon(1);
    EXPECT_EQ(player->Coins(), 1);
    EXPECT_EQ(level->Score(), 5);

    // A later game manager's bus is not theirs either.
    StartGame();
    ASSERT_NE(GameManager::Messenger(), nullptr);
    player->AddCoins(1);
    EXPECT_EQ(player->Coins(), 2);
    // The old player's coin change must not turn up in the new game manager's queue.
    EXPECT_EQ(GameManager::Messenger()->QueuedCount(), 0u);
}

TEST_F(LifetimeTest, DestroyingTheGameManagerFromAListenerLetsTheDeliveryFinish)
{
    // The messenger is destroyed while it is still delivering, once from the queue in a frame step
    // and once from a direct call.
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"queued, in the frame step",
         [this] {
             GameManager::SafeQueueMessage(std::make_unique<PokeMessage>());
             Step();
         }},
        {"triggered at once",
         [] {
             PokeMessage poke;
             GameManager::SafeTriggerMessage(poke);
         }},
    };
    for (const auto& [way, deliver] : ways) {
        RestartRuntime();
        StartGame();
        auto* breaker = GameObject::Create("Breaker")->AddComponent<GameManagerBreaker>();
        auto* witness = GameObject::Create("Witness")->AddComponent<Witness>();
        // The breaker subscribes first, so the witness is reached only after the messenger's owner
        // has been destroyed.
        GameManager::SafeAddListener<PokeMessage>({breaker, &GameManagerBreaker::Break});
        GameManager::SafeAddListener<PokeMessage>({witness, &Witness::Hear});
        deliver();
        EXPECT_EQ(GameManager::Instance(), nullptr) << way;
        EXPECT_EQ(witness->heard, 1) << way << ": the listener after the one that destroyed the bus";
        // Frames must go on running without a game manager, and queueing then reports false.
        Step(2);
        EXPECT_FALSE(GameManager::SafeQueueMessage(std::make_unique<PokeMessage>())) << way;
    }
}

TEST_F(LifetimeTest, ContextsUnsubscribeFromTheManagerTheySubscribedTo)
{
    GameManager* gm = StartGame(&LifetimeTest::TwoWorldsOfFiveLevels);
    auto* world1Levels = gm->Worlds()->GetItem(1)->Levels();
    auto* world2Levels = gm->Worlds()->GetItem(2)->Levels();
    ASSERT_EQ(gm->Levels(), world1Levels);

    GameObject* holder = GameObject::Create("Contexts");
    auto* typed = holder->AddComponent<LevelFollower>();
    auto* anyKind = holder->AddComponent<AnyKindFollower>();
    // Has to be set before the first frame, because the default kind is Character.
    anyKind->GameItemType = GameConfiguration::GameItemType::Level;
    Step();
    ASSERT_EQ(typed->runs, 1);
    ASSERT_EQ(anyKind->runs, 1);
    // No frame is stepped here: a change of selection runs both contexts at once, after the first
    // run they made in their first frame.
    world1Levels->SetSelected(2);
    EXPECT_EQ(typed->runs, 2);
    EXPECT_EQ(anyKind->runs, 2);
    EXPECT_EQ(world1Levels->SelectedChanged.size(), 1u);
    EXPECT_EQ(world1Levels->BaseSelectedChanged().size(), 1u);

    // From here on gm->Levels() returns world 2's manager. A context that looked up its manager
    // again on destruction would unsubscribe there and leave its entry in world 1's lists,
    // pointing at a destroyed component.
    gm->SetLevels(world2Levels);
    Engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(world1Levels->SelectedChanged.size(), 0u);
    EXPECT_EQ(world1Levels->BaseSelectedChanged().size(), 0u);
    world1Levels->SetSelected(3); // nobody is left to call
    EXPECT_EQ(world1Levels->Selected()->Number(), 3);
}

TEST_F(LifetimeTest, TheDisplayWatcherRunsWhilePausedAndAfterReactivation)
{
    // Fixes the size before the game manager starts, so that 800 by 600 below is a real change.
    Engine::Screen::SetSize(1280, 720);
    GameManager* gm = StartGame([](GameManager& g) { g.DisplayChangeCheckDelay = 0.1f; });
    auto* witness = GameObject::Create("Witness")->AddComponent<Witness>();
    GameManager::SafeAddListener<Brantel::GameStructure::Game::Messages::ResolutionChangedMessage>(
        {witness, &Witness::Hear});
    std::vector<Engine::Vector2> seen;
    gm->OnResolutionChange.Add([&](Engine::Vector2 r) { seen.push_back(r); });

    // Scaled time now stands still, so the watcher's 0.1 delay can only run out on unscaled time.
    Engine::Time::SetTimeScale(0);
    Engine::Screen::SetSize(800, 600);
    Step(10);
    EXPECT_EQ(seen.size(), 1u) << "a paused game still notices the change";
    // The change is reported twice over, through the OnResolutionChange event and as a message.
    EXPECT_EQ(witness->heard, 1);

    Engine::Time::SetTimeScale(1);
    // Deactivating the object stops the watcher, and the new size is set only after the object is
    // active again.
    gm->gameObject()->SetActive(false);
    Step(2);
    gm->gameObject()->SetActive(true);
    Engine::Screen::SetSize(1024, 768);
    Step(10);
    ASSERT_EQ(seen.size(), 2u) << "the watcher starts again with its object";
    EXPECT_EQ(seen.back(), Engine::Vector2(1024, 768));

    // Enabling again while it runs does not start a second watcher.
    gm->SetEnabled(false);
    gm->SetEnabled(true);
    Engine::Screen::SetSize(640, 480);
    Step(10);
    // One entry per change: 800 by 600, 1024 by 768 and 640 by 480.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LifetimeTest, InteractionAndSplashFlagsCanBeSetByName)
{
    GameManager* gm = StartGame();
    // The lookup uses the registered name, with dots between its parts.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Current().Find("Brantel.GameStructure.GameManager");
    ASSERT_NE(type, nullptr);
    struct Case {
        const char* method;
        std::function<bool()> read;
    };
    // Pairs a setter's name with a typed getter, so the effect is read without reflection.
    const Case cases[] = {
        {"SetIsUserInteractionEnabled", [gm] { return gm->IsUserInteractionEnabled(); }},
        {"SetIsSplashScreenShown", [gm] { return gm->IsSplashScreenShown(); }},
    };
    for (const Case& c : cases) {
        const Engine::MethodInfo* method = type->FindMethod(c.method);
        ASSERT_NE(method, nullptr) << c.method;
        method->invoke(*gm, Engine::MethodArgument(true));
        EXPECT_TRUE(c.read()) << c.method;
        // Writing both values shows that the argument is really passed on; a flag that was already
        // true would satisfy the first check alone.
        method->invoke(*gm, Engine::MethodArgument(false));
        EXPECT_FALSE(c.read()) << c.method;
    }
}

TEST_F(LifetimeTest, ASelectableTypeContextWorksOnCharactersUnlessToldOtherwise)
{
    GameManager* gm = StartGame([](GameManager& g) {
        g.CharacterSetupMode = Mode::Automatic;
        g.NumberOfAutoCreatedCharacters = 2;
    });
    auto* follower = GameObject::Create("Follower")->AddComponent<AnyKindFollower>();
    // The field is left untouched, so this reads the default, and the lookup below must lead to
    // the characters' manager.
    EXPECT_EQ(follower->GameItemType, GameConfiguration::GameItemType::Character);
    EXPECT_EQ(follower->GetIBaseGameItemManager(), gm->Characters());
}
