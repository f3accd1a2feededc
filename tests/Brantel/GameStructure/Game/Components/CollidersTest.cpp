/*
 * Feeds contact callbacks straight into collision components, without moving bodies, and checks
 * which of their enter, within and exit lists ran and with what effect. A test normally calls
 * StartPlaying first, because a handler's default settings ignore contacts while no level is
 * running. AddHandler then builds a handler whose three lists hold a RecordingAction, and Count
 * reads how often a list ran. Game time is shared state: intervals, continuing contacts and dialog
 * delays are measured against it, so the frames stepped between contacts are part of what is
 * tested. One step is 0.02 s unless a length is given.
 */
#include "../ObjectModel/GameLogicTest.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/Game/Components/CoinCollider.h"
#include "Brantel/GameStructure/Game/Components/CollisionHandler.h"
#include "Brantel/GameStructure/Game/Components/GenericCollider.h"
#include "Brantel/GameStructure/Game/Components/WinLevelCollider.h"
#include "Brantel/GameStructure/Levels/ILevelManagerDialogs.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/SphereCollider.h"

#include <functional>
#include <string>

using namespace LogicTests;
using namespace Brantel::GameStructure::Game::Components;
using Brantel::GameStructure::Levels::LevelManager;
using Engine::GameObject;
using Engine::LogType;
using Disable = CollisionHandler::DisableAfterUseType;

namespace {

// Receives the callbacks' object argument.
class CallbackRecorder : public Engine::MonoBehaviour {
public:
    void Received(GameObject* other) { received.push_back(other); }
    // Kept in call order with repeats, so two calls about the same object can be told from one.
    std::vector<GameObject*> received;
};

// Stands in for the game's dialogs so that a test can see when the level manager asks for one,
// without any user interface.
class RecordingDialogs : public Engine::MonoBehaviour, public Brantel::GameStructure::Levels::ILevelManagerDialogs {
public:
    // The game time is stored with the result so that a test can measure the delay between
    // touching the goal and the dialog.
    void ShowGameOverDialog(bool isWon) override { shown.push_back({isWon, Engine::Time::time()}); }
    void ShowPauseDialog() override {}
    std::vector<std::pair<bool, float>> shown;
};

void RegisterColliderTestTypes(Engine::TypeRegistry& registry)
{
    // Persistent calls find their target by text, so the type and method names here must equal
    // those passed to AddCall.
    registry.Class<CallbackRecorder, Engine::MonoBehaviour>("ColliderTests.CallbackRecorder")
        .Method("Received", &CallbackRecorder::Received);
}

class CollidersTest : public GameLogicTest {
protected:
    // The base class registers its own types first; this adds the recorder's library to the same
    // runtime's registry before a test body runs.
    void OnRuntimeCreated() override
    {
        GameLogicTest::OnRuntimeCreated();
        Engine::TypeRegistry::Current().RegisterLibrary("ColliderTests", &RegisterColliderTestTypes);
    }

    // Leaves a running level behind. AutoStart is set inside the batch, before the frame in which
    // the manager starts, so no explicit StartLevel call is needed.
    void StartPlaying()
    {
        StartGame();
        runtime().BeginBatch();
        manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        manager->AutoStart = true;
        runtime().EndBatch();
        Step();
    }

    // A handler on its own object with a recording action in each list, started.
    CollisionHandler* AddHandler(const std::function<void(CollisionHandler&)>& configure = {})
    {
        runtime().BeginBatch();
        GameObject* object = GameObject::Create("Coin");
        object->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
        auto* handler = object->AddComponent<CollisionHandler>();
        // Count reads slot 0 of a list, so each list gets its RecordingAction there. A configure
        // function that replaces a list must keep one in that slot.
        handler->Enter().SetActionReferences({Embedded("RecordingAction")});
        handler->Within().SetActionReferences({Embedded("RecordingAction")});
        handler->Exit().SetActionReferences({Embedded("RecordingAction")});
        // Runs last but still inside the batch, so a test can override the setup above before the
        // handler has started.
        if (configure)
            configure(*handler);
        runtime().EndBatch();
        Step();
        return handler;
    }

    // Gives the total number of executions since the handler was made, not since the previous
    // check. Slot 0 must hold a RecordingAction, because the cast result is used directly.
    static size_t Count(CollisionHandler::TriggerData& data)
    {
        return dynamic_cast<RecordingAction*>(data.ActionReferences()[0].ScriptableObject())->executions.size();
    }

    // Makes a new object on each call, so a test may have several. The tag is what the handler's
    // default filter looks for; the caller adds whichever collider it needs.
    GameObject* Player()
    {
        GameObject* player = GameObject::Create("Hero");
        player->SetTag("Player");
        return player;
    }

    // Moves game time to exactly `t` in one frame.
    void StepTo(float t) { Step(1, t - Engine::Time::time()); }

    // Null until StartPlaying, or the test itself, creates the level manager.
    LevelManager* manager = nullptr;
};

} // namespace

// Takes a fresh handler for each callback, so the counts start at zero and no earlier contact can
// hold the next one back through an interval.
TEST_F(CollidersTest, TwelveContactCallsLeadToEnterStayAndExit)
{
    StartPlaying();
    GameObject* player = Player();
    auto* shape2D = player->AddComponent<Engine::BoxCollider2D>();
    auto* shape3D = player->AddComponent<Engine::SphereCollider>();
    // Built by hand because no physics step produces them. The trigger callbacks receive just the
    // shape, while these carry the player explicitly; both routes must lead to the same other
    // object.
    Engine::Collision solid{shape3D, nullptr, player, player->transform()};
    Engine::Collision2D solid2D{shape2D, nullptr, nullptr, nullptr, player, player->transform()};
    struct Case {
        const char* name;
        // 0 is enter, 1 is within and 2 is exit. The number also serves as the index into the
        // expected counts, so the order must match that of the counts vector.
        int kind;
        std::function<void(Engine::Behaviour&)> call;
    };
    const std::vector<Case> cases = {
        {"TriggerEnter", 0, [&](Engine::Behaviour& b) { b.OnTriggerEnter(shape3D); }},
        {"TriggerStay", 1, [&](Engine::Behaviour& b) { b.OnTriggerStay(shape3D); }},
        {"TriggerExit", 2, [&](Engine::Behaviour& b) { b.OnTriggerExit(shape3D); }},
        {"CollisionEnter", 0, [&](Engine::Behaviour& b) { b.OnCollisionEnter(solid); }},
        {"CollisionStay", 1, [&](Engine::Behaviour& b) { b.OnCollisionStay(solid); }},
        {"CollisionExit", 2, [&](Engine::Behaviour& b) { b.OnCollisionExit(solid); }},
        {"TriggerEnter2D", 0, [&](Engine::Behaviour& b) { b.OnTriggerEnter2D(shape2D); }},
        {"TriggerStay2D", 1, [&](Engine::Behaviour& b) { b.OnTriggerStay2D(shape2D); }},
        {"TriggerExit2D", 2, [&](Engine::Behaviour& b) { b.OnTriggerExit2D(shape2D); }},
        {"CollisionEnter2D", 0, [&](Engine::Behaviour& b) { b.OnCollisionEnter2D(solid2D); }},
        {"CollisionStay2D", 1, [&](Engine::Behaviour& b) { b.OnCollisionStay2D(solid2D); }},
        {"CollisionExit2D", 2, [&](Engine::Behaviour& b) { b.OnCollisionExit2D(solid2D); }},
    };
    for (const Case& c : cases) {
        // Continuing and ending contacts are ignored by default, so both switches are needed for
        // kinds 1 and 2 to record anything.
        CollisionHandler* handler = AddHandler([](CollisionHandler& h) {
            h.SetProcessWithin(true);
            h.SetProcessExit(true);
        });
        Step();
        c.call(*handler);
        // All three lists are compared at once, so a callback that ran the right list and a wrong
        // one as well would fail. For TriggerStay the result must be 0, 1, 0.
        const std::vector<size_t> counts = {Count(handler->Enter()), Count(handler->Within()), Count(handler->Exit())};
        std::vector<size_t> expected = {0, 0, 0};
        expected[static_cast<size_t>(c.kind)] = 1;
        EXPECT_EQ(counts, expected) << c.name;
        // The context names the other object.
        auto& list = c.kind == 0 ? handler->Enter() : c.kind == 1 ? handler->Within() : handler->Exit();
        auto* action = dynamic_cast<RecordingAction*>(list.ActionReferences()[0].ScriptableObject());
        // Stops the test before element 0 of an empty vector is read.
        ASSERT_EQ(action->executions.size(), 1u) << c.name;
        EXPECT_EQ(action->executions[0].other, player) << c.name;
        Engine::Object::Destroy(handler->gameObject());
    }
}

// Creates the level manager by hand instead of through StartPlaying, in order to pass through each
// state: no manager, level not started, level running and level over.
TEST_F(CollidersTest, DefaultsNeedThePlayerTagAndARunningLevel)
{
    StartGame();
    CollisionHandler* handler = AddHandler();
    GameObject* player = Player();
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    auto* playerShape = player->AddComponent<Engine::BoxCollider2D>();
    auto* enemyShape = enemy->AddComponent<Engine::BoxCollider2D>();

    handler->OnTriggerEnter2D(playerShape);
    EXPECT_EQ(Count(handler->Enter()), 0u) << "no level manager: no level is running";

    // AutoStart is left alone here, so the level stays unstarted until StartLevel is called below.
    runtime().BeginBatch();
    manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    runtime().EndBatch();
    Step();
    handler->OnTriggerEnter2D(playerShape);
    EXPECT_EQ(Count(handler->Enter()), 0u) << "a level manager whose level has not started";

    manager->StartLevel();
    Step();
    // The enemy goes first while the count is still 0, so the later count of 1 can come from the
    // player's contact alone.
    handler->OnTriggerEnter2D(enemyShape);
    EXPECT_EQ(Count(handler->Enter()), 0u) << "wrong tag";
    handler->OnTriggerEnter2D(playerShape);
    EXPECT_EQ(Count(handler->Enter()), 1u);

    // The switch is turned off before the level ends. The assertion on IsLevelRunning then makes
    // sure that the second enter is accepted because of the switch and not because a level is
    // still going.
    handler->SetOnlyWhenLevelRunning(false);
    manager->GameOver(false, 0);
    ASSERT_FALSE(manager->IsLevelRunning());
    Step();
    handler->OnTriggerEnter2D(playerShape);
    EXPECT_EQ(Count(handler->Enter()), 2u) << "the level test switched off";
}

// Uses an enter interval of 1 s and a within interval of 0.5 s, and places contacts on and just
// beyond the limits.
TEST_F(CollidersTest, IntervalsAreStrictAndWithinWaitsAfterTheEnter)
{
    StartPlaying();
    CollisionHandler* handler = AddHandler([](CollisionHandler& h) {
        h.SetInterval(1);
        h.SetProcessWithin(true);
        h.SetRunInterval(0.5f);
    });
    auto* shape = Player()->AddComponent<Engine::BoxCollider2D>();

    struct Case {
        float time;
        // Cumulative count expected after the contact at this time.
        size_t enters;
    };
    // The enter at 5.0 is handled. At 5.5 and 6.0 the elapsed times are 0.5 and exactly 1.0,
    // neither of them more than 1, so both are ignored. At 6.01 it is 1.01 and the enter counts.
    // This also shows that an ignored contact does not restart the interval, or 6.01 would be just
    // 0.51 after the last one.
    for (const Case& c : std::vector<Case>{{5.0f, 1}, {5.5f, 1}, {6.0f, 1}, {6.01f, 2}}) {
        StepTo(c.time);
        handler->OnTriggerEnter2D(shape);
        EXPECT_EQ(Count(handler->Enter()), c.enters) << "enter at " << c.time;
    }

    // Resting in the trigger from 10.0: the first continuing contact handled is the first after 10.5.
    StepTo(10.0f);
    // 3.99 s after the enter at 6.01, so it is handled, and the wait for continuing contacts is
    // measured from here.
    handler->OnTriggerEnter2D(shape);
    ASSERT_EQ(Count(handler->Enter()), 3u);
    std::vector<float> withinTimes;
    auto* within = dynamic_cast<RecordingAction*>(handler->Within().ActionReferences()[0].ScriptableObject());
    // Frames run from 10.02 to 12.00. Contacts are handled near 10.52, 11.04 and 11.56; the next
    // would need a time beyond 12.06, which the loop does not reach.
    for (int frame = 0; frame < 100; ++frame) { // two seconds of continuing contact
        Step();
        handler->OnTriggerStay2D(shape);
    }
    for (const auto& execution : within->executions)
        withinTimes.push_back(execution.time);
    ASSERT_EQ(withinTimes.size(), 3u) << "at most one per 0.5 s";
    EXPECT_GT(withinTimes[0], 10.5f);
    // One frame past 10.5 is 10.52; the rest of the margin absorbs float rounding.
    EXPECT_LT(withinTimes[0], 10.55f);
    for (size_t i = 1; i < withinTimes.size(); ++i)
        EXPECT_GT(withinTimes[i] - withinTimes[i - 1], 0.5f);
}

// Checks what the first enter switches off, then turns the component and object back on and sends
// one more contact of each kind to see what is still handled.
TEST_F(CollidersTest, DisableAfterUseInItsFourForms)
{
    StartPlaying();
    GameObject* player = Player();
    auto* shape = player->AddComponent<Engine::BoxCollider2D>();
    struct Case {
        Disable mode;
        // State straight after the first enter, before anything is turned back on.
        bool componentEnabled, objectActive, shapeEnabled;
        // Totals at the end of the case, so secondEnters includes the first enter: 2 means the
        // second was handled, 1 that it was ignored.
        size_t secondEnters, within, exits;
    };
    // ThisComponent is the one mode that keeps ignoring contacts, hence 1, 0, 0. Under Colliders
    // the shape stays disabled, yet the counts still reach 2, 1, 1 because the callbacks are
    // called directly and need no working shape.
    const std::vector<Case> cases = {
        {Disable::None, true, true, true, 2, 1, 1},
        {Disable::ThisComponent, false, true, true, 1, 0, 0},
        {Disable::GameObject, true, false, true, 2, 1, 1},
        {Disable::Colliders, true, true, false, 2, 1, 1},
    };
    for (const Case& c : cases) {
        CollisionHandler* handler = AddHandler([&](CollisionHandler& h) {
            h.SetDisableAfterUse(c.mode);
            h.SetProcessWithin(true);
            h.SetProcessExit(true);
        });
        handler->OnTriggerEnter2D(shape);
        EXPECT_EQ(handler->enabled(), c.componentEnabled) << static_cast<int>(c.mode);
        EXPECT_EQ(handler->gameObject()->activeSelf(), c.objectActive) << static_cast<int>(c.mode);
        EXPECT_EQ(handler->GetComponent<Engine::BoxCollider2D>()->enabled(), c.shapeEnabled)
            << static_cast<int>(c.mode);

        // Re-enabling does not clear ThisComponent: contacts stay ignored.
        handler->SetEnabled(true);
        // Matters for the GameObject mode, which left the object inactive; in the other modes it
        // is active already.
        handler->gameObject()->SetActive(true);
        Step();
        handler->OnTriggerEnter2D(shape);
        Step(); // a continuing contact counts only after the enter's own time
        handler->OnTriggerStay2D(shape);
        handler->OnTriggerExit2D(shape);
        EXPECT_EQ(Count(handler->Enter()), c.secondEnters) << static_cast<int>(c.mode);
        EXPECT_EQ(Count(handler->Within()), c.within) << static_cast<int>(c.mode);
        EXPECT_EQ(Count(handler->Exit()), c.exits) << static_cast<int>(c.mode);
        // The frame after this completes the destruction, so the next mode starts without the old
        // handler.
        Engine::Object::Destroy(handler->gameObject());
        Step();
    }
}

// The recorder is attached to enter and exit alike, so the list of received objects shows both
// whether a callback ran and which object it was given.
TEST_F(CollidersTest, ExitsNeedTheSwitchAndCallbacksGetTheOtherObject)
{
    StartPlaying();
    GameObject* player = Player();
    auto* shape = player->AddComponent<Engine::BoxCollider2D>();
    GameObject* listener = GameObject::Create("Listener");
    auto* recorder = listener->AddComponent<CallbackRecorder>();
    CollisionHandler* handler = AddHandler([&](CollisionHandler& h) {
        // No argument is stored in the call; the object that reaches Received is the one from the
        // contact.
        h.Enter().Callback().AddCall({listener, "ColliderTests.CallbackRecorder", "Received", {}});
        h.Exit().Callback().AddCall({listener, "ColliderTests.CallbackRecorder", "Received", {}});
    });
    handler->OnTriggerEnter2D(shape);
    handler->OnTriggerExit2D(shape);
    EXPECT_EQ(Count(handler->Exit()), 0u) << "ProcessExit is off";
    // One entry, from the enter: with the switch off, an exit runs neither its actions nor its
    // callback.
    EXPECT_EQ(recorder->received, (std::vector<GameObject*>{player}));
    handler->SetProcessExit(true);
    handler->OnTriggerExit2D(shape);
    EXPECT_EQ(Count(handler->Exit()), 1u);
    EXPECT_EQ(recorder->received, (std::vector<GameObject*>{player, player}));
}

// Guards against a handler that remembers the other object from an earlier contact and reports it
// again for a later one.
TEST_F(CollidersTest, EachEnterNamesItsOwnOtherObjectEvenAtAReusedAddress)
{
    StartPlaying();
    CollisionHandler* handler = AddHandler();
    GameObject* first = Player();
    auto* firstShape = first->AddComponent<Engine::BoxCollider2D>();
    GameObject* second = Player();
    auto* secondShape = second->AddComponent<Engine::BoxCollider2D>();
    // Going back to the first shape after the second shows that the name follows the contact at
    // hand, in both directions.
    for (Engine::Collider2D* shape : {firstShape, secondShape, firstShape}) {
        Step();
        handler->OnTriggerEnter2D(shape);
    }
    // A new object often takes the memory of one just freed: it must not pass for the old one.
    Engine::Object::Destroy(first);
    // Destroy takes effect at the end of a frame, so the old object must be gone before the third
    // is created if its memory is to be reused.
    Step();
    GameObject* third = Player();
    auto* thirdShape = third->AddComponent<Engine::BoxCollider2D>();
    Step();
    handler->OnTriggerEnter2D(thirdShape);

    std::vector<GameObject*> others;
    // The object behind first no longer exists by now, so pointers are compared here and never
    // followed.
    for (const auto& execution :
         dynamic_cast<RecordingAction*>(handler->Enter().ActionReferences()[0].ScriptableObject())->executions)
        others.push_back(execution.other);
    EXPECT_EQ(others, (std::vector<GameObject*>{first, second, first, third}));
}

// Covers the older component: its start-up warning, the object lists and prefab of its trigger
// data, and exits that need no switch.
TEST_F(CollidersTest, GenericColliderWarnsRunsItsTriggerDataAndAlwaysHandlesExits)
{
    // Sets the log level explicitly, so that the warning counted below is written.
    Brantel::Debugging::MyDebug::SetDebugLevel(Brantel::Debugging::MyDebug::DebugLevelType::Information);
    StartPlaying();
    GameObject* player = Player();
    auto* shape = player->AddComponent<Engine::BoxCollider2D>();
    GameObject* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* prefab = GameObject::Create("Puff");

    runtime().BeginBatch();
    GameObject* object = GameObject::Create("Old door");
    object->transform()->SetPosition({2, 3, 0});
    auto* collider = object->AddComponent<GenericCollider>();
    // A null comes first in one list and last in the other, so an empty entry must be skipped
    // without ending the walk or hiding its neighbour.
    collider->Exit()._enableGameObjects = {nullptr, shown};
    collider->Exit()._disableGameObjects = {hidden, nullptr};
    collider->Exit()._instantiatePrefab = prefab;
    runtime().EndBatch();
    Step();
    EXPECT_EQ(log().Count(LogType::Warning,
                          "Old door : All old colliders are replaced in favour of the new, more powerful, Game "
                          "Collider (Add Component | Brantel | Game Structure | Game Collider) and will in the future "
                          "be removed. Please convert your game to use this new component."),
              1)
        << log().Dump();

    // SetProcessExit is not called anywhere in this test; this component handles the exit
    // regardless.
    collider->OnTriggerExit2D(shape);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // The instance carries the prefab's name with a suffix, which keeps it apart from the prefab
    // itself, also present in the scene.
    GameObject* puff = GameObject::Find("Puff(Clone)");
    ASSERT_NE(puff, nullptr);
    // The copy appears at the door's position but has no parent, so it would not move or vanish
    // with the door.
    EXPECT_EQ(puff->transform()->position(), Engine::Vector3(2, 3, 0));
    EXPECT_EQ(puff->transform()->parent(), nullptr);
}

// One coin must reach two counters, the player's and the selected level's, and a continuing
// contact adds another once it is allowed.
TEST_F(CollidersTest, CoinColliderAddsToThePlayerAndTheSelectedLevel)
{
    StartPlaying();
    GameManager* gm = GameManager::Instance();
    auto* player = gm->Player();
    auto* level = gm->Levels()->Selected();
    // The player may already own coins, so that side is checked as a difference, while the level
    // is expected to count from 0.
    const int32_t playerCoins = player->Coins();
    runtime().BeginBatch();
    auto* coin = GameObject::Create("Coin")->AddComponent<CoinCollider>();
    runtime().EndBatch();
    Step();
    auto* shape = Player()->AddComponent<Engine::BoxCollider2D>();
    coin->OnTriggerEnter2D(shape);
    EXPECT_EQ(player->Coins(), playerCoins + 1);
    EXPECT_EQ(level->Coins(), 1);
    coin->OnTriggerStay2D(shape);
    EXPECT_EQ(level->Coins(), 1) << "ProcessWithin is off";
    coin->SetProcessWithin(true);
    // A continuing contact must come later than the enter, so time has to move on. One frame is
    // enough with the default interval.
    Step();
    coin->OnTriggerStay2D(shape);
    EXPECT_EQ(level->Coins(), 2);
}

// The level must end at the touch itself, while the dialog follows after the set delay.
TEST_F(CollidersTest, WinLevelColliderEndsTheLevelAndShowsTheDialogLater)
{
    StartPlaying();
    auto* dialogs = GameObject::Create("Dialogs")->AddComponent<RecordingDialogs>();
    // The dialogs are held statically by LevelManager, so they outlive this test's objects unless
    // reset at the end.
    LevelManager::SetDialogs(dialogs);
    runtime().BeginBatch();
    auto* goal = GameObject::Create("Goal")->AddComponent<WinLevelCollider>();
    goal->SetShowDialogDelay(2);
    runtime().EndBatch();
    Step();
    // Read in the same frame as the contact, so the whole delay is measured from it.
    const float touched = Engine::Time::time();
    goal->OnTriggerEnter2D(Player()->AddComponent<Engine::BoxCollider2D>());
    EXPECT_TRUE(manager->IsLevelFinished());
    // 95 frames are 1.9 s, just short of the 2 s delay; the 10 after them bring the total to 2.1
    // s.
    Step(95);
    EXPECT_TRUE(dialogs->shown.empty());
    Step(10);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(dialogs->shown[0].first);
    // The dialog can appear on the first frame at or past the delay, so a little more than one
    // frame of 0.02 s is allowed.
    EXPECT_NEAR(dialogs->shown[0].second - touched, 2.0f, 0.03f);
    LevelManager::SetDialogs(nullptr);
}
