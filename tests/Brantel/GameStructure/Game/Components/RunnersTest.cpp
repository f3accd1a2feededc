/*
 * Checks two components that run lists of game actions by themselves: one at a chosen point of its
 * object's life, the other when the answer of its conditions changes. Probes placed in the lists
 * record each execution along with the owner or start flag they saw. Settings have to be in place
 * before a component is enabled or started, so runners are built inactive and watchers inside a
 * batch. Stepping frames then triggers Start, delays and the sampling of conditions.
 */
#include "../ObjectModel/GameLogicTest.h"

#include "Brantel/GameStructure/Game/Components/ConditionalAction.h"
#include "Brantel/GameStructure/Game/Components/RunGameActions.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

using namespace LogicTests;
using Brantel::GameStructure::Game::Components::ConditionalAction;
using Brantel::GameStructure::Game::Components::RunGameActions;
using Engine::GameObject;
using Mode = RunGameActions::AutomaticallyRunEnum;

namespace {

class RunnersTest : public GameLogicTest {
protected:
    // Gives null when slot i holds an action of another type; the index itself is not checked.
    template <class T>
    static T* Instance(std::vector<GameActionReference>& list, size_t i)
    {
        return dynamic_cast<T*>(list[i].ScriptableObject());
    }
    // Counts the first action of the list, which must be a RecordingAction.
    static size_t Runs(std::vector<GameActionReference>& list)
    {
        return Instance<RecordingAction>(list, 0)->executions.size();
    }

    // A runner added inactive, so its settings are in place before its first enable.
    RunGameActions* AddRunner(Mode mode, std::vector<GameActionReference> actions)
    {
        GameObject* object = GameObject::Create("Runner");
        // Comes before AddComponent, otherwise the component would be enabled while its mode and
        // list were still unset. The caller has to activate the object for an automatic run to
        // happen.
        object->SetActive(false);
        auto* runner = object->AddComponent<RunGameActions>();
        runner->SetAutomaticallyRun(mode);
        runner->SetActionReferences(std::move(actions));
        return runner;
    }
};

// Records the object its owner sits on at each execution (none before initialisation).
class OwnerProbe : public GameAction {
public:
    // A missing owner is recorded as null instead of being followed, so a run before
    // initialisation shows up as a failed comparison and not a crash.
    void Execute(bool) override { owners.push_back(Owner() ? Owner()->gameObject() : nullptr); }
    std::vector<GameObject*> owners;
};

// Records the isStart flag of each execution.
class StartFlagProbe : public GameAction {
public:
    void Execute(bool isStart) override { flags.push_back(isStart); }
    std::vector<bool> flags;
};

class RunnersTestTypes {
public:
    static void Register(Engine::TypeRegistry& registry)
    {
        registry.Class<OwnerProbe, GameAction>("RunnerTests.OwnerProbe");
        registry.Class<StartFlagProbe, GameAction>("RunnerTests.StartFlagProbe");
    }
};

class RunnersFixture : public RunnersTest {
protected:
    void OnRuntimeCreated() override
    {
        RunnersTest::OnRuntimeCreated();
        // Lists and scenes name action classes as text, so the probes have to be known before a
        // test builds its actions.
        Engine::TypeRegistry::Current().RegisterLibrary("RunnerTests", &RunnersTestTypes::Register);
    }
};

} // namespace

// Puts the three modes through the same sequence, so that any difference in the counts is due to
// the mode.
TEST_F(RunnersFixture, RunGameActionsRunsAtTheChosenPointOfLife)
{
    RunGameActions* never = AddRunner(Mode::Never, {Embedded("RecordingAction")});
    RunGameActions* onStart = AddRunner(Mode::OnStart, {Embedded("RecordingAction")});
    RunGameActions* onEnable = AddRunner(Mode::OnEnable, {Embedded("RecordingAction")});
    for (RunGameActions* runner : {never, onStart, onEnable})
        runner->gameObject()->SetActive(true);
    // Start needs a frame to run, while OnEnable has already run its list inside SetActive.
    Step();
    EXPECT_EQ(Runs(never->ActionReferences()), 0u);
    EXPECT_EQ(Runs(onStart->ActionReferences()), 1u);
    EXPECT_EQ(Runs(onEnable->ActionReferences()), 1u);

    // Enabled, disabled, enabled again: only the OnEnable runner runs again; Start is once.
    for (RunGameActions* runner : {never, onStart, onEnable}) {
        runner->gameObject()->SetActive(false);
        runner->gameObject()->SetActive(true);
    }
    Step();
    EXPECT_EQ(Runs(never->ActionReferences()), 0u);
    EXPECT_EQ(Runs(onStart->ActionReferences()), 1u);
    EXPECT_EQ(Runs(onEnable->ActionReferences()), 2u);

    // The bound entry point runs the whole list each time, whatever the mode.
    never->ExecuteActions();
    never->ExecuteActions();
    onStart->ExecuteActions();
    // The two manual calls take this one from 0 to 2; the single call takes the OnStart runner
    // from 1 to 2.
    EXPECT_EQ(Runs(never->ActionReferences()), 2u);
    EXPECT_EQ(Runs(onStart->ActionReferences()), 2u);
}

TEST_F(RunnersFixture, FirstEnableRunAlreadyHasItsOwnerAndDelay)
{
    RunGameActions* runner =
        AddRunner(Mode::OnEnable, {Embedded("OwnerProbe"), Embedded("RecordingAction", R"({"_delay": 1})")});
    // Runs the list before returning, so the owner can be checked below without stepping a frame.
    runner->gameObject()->SetActive(true);
    auto& list = runner->ActionReferences();
    EXPECT_EQ(Instance<OwnerProbe>(list, 0)->owners, (std::vector<GameObject*>{runner->gameObject()}));
    EXPECT_TRUE(Instance<RecordingAction>(list, 1)->executions.empty()) << "the delay applies to the first run";
    // 51 frames are 1.02 s, just past the delay of 1 s.
    Step(51);
    EXPECT_EQ(Instance<RecordingAction>(list, 1)->executions.size(), 1u);

    // Start does not initialise a second time or run the list again.
    EXPECT_EQ(Instance<OwnerProbe>(list, 0)->owners.size(), 1u);
}

// Checks the two ways in that use text: field values read from a scene file, and the method looked
// up by name in the type registry.
TEST_F(RunnersFixture, RunGameActionsLoadsFromASceneAndBindsExecuteActions)
{
    const std::string scene = R"({"objects": [{"fields": {"name": "Button"}, "components": [{
        "type": "Brantel.GameStructure.Game.Components.RunGameActions",
        "fields": {"_automaticallyRun": "OnStart",
                   "_actionReferences": [{"_className": "RecordingAction"}, {"_className": "RecordingAction"}]}}]}]})";
    // The file has to exist under the data directory before that directory becomes the resource
    // root and the scene is loaded.
    Testing::WriteFile(dataDir() + "/Button.scene.json", scene);
    Engine::Resources::SetRoots({dataDir()});
    ASSERT_TRUE(runtime().LoadSceneNow("Button")) << log().Dump();
    Step();
    GameObject* button = GameObject::Find("Button");
    ASSERT_NE(button, nullptr);
    auto* runner = button->GetComponent<RunGameActions>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->AutomaticallyRun(), Mode::OnStart);
    ASSERT_EQ(runner->ActionReferences().size(), 2u);
    EXPECT_EQ(Runs(runner->ActionReferences()), 1u);

    const auto* type = Engine::TypeRegistry::Current().Find("Brantel.GameStructure.Game.Components.RunGameActions");
    ASSERT_NE(type, nullptr);
    const Engine::MethodInfo* method = type->FindMethod("ExecuteActions");
    ASSERT_NE(method, nullptr);
    // Called through the registry with no arguments. Both actions go from 1 run to 2, so the call
    // covers the whole list.
    method->invoke(*runner, {});
    EXPECT_EQ(Runs(runner->ActionReferences()), 2u);
    EXPECT_EQ(Instance<RecordingAction>(runner->ActionReferences(), 1)->executions.size(), 2u);
}

// Uses the condition "lives greater than 0" and counts how often each list runs as lives go 3, 2,
// 1, 0 and back.
TEST_F(RunnersFixture, ConditionalActionRunsAListOnlyWhenTheAnswerChanges)
{
    // Must come before the watcher is created, since the watcher registers with the game manager
    // to be asked again later.
    GameManager* gm = StartGame();
    auto* player = gm->Player();
    ASSERT_NE(player, nullptr);
    player->SetLives(3);

    runtime().BeginBatch();
    auto* watcher = GameObject::Create("Watcher")->AddComponent<ConditionalAction>();
    watcher->SetConditionReferences(
        {EmbeddedCondition("GameConditionPlayerLives", R"({"_comparison": "GreaterThan", "_value": 0})")});
    watcher->SetActionReferencesConditionMet({Embedded("StartFlagProbe")});
    // A shared asset, so it can still be read once the watcher has gone.
    auto* notMet = Engine::ScriptableObject::CreateInstance<StartFlagProbe>();
    GameActionReference shared;
    shared.SetIsReference(true);
    shared.SetScriptableObjectReference(notMet);
    watcher->SetActionReferencesConditionNotMet({shared});
    runtime().EndBatch();
    // Belongs to the watcher's own list, so it is last read before the watcher is destroyed.
    auto* met = Instance<StartFlagProbe>(watcher->ActionReferencesConditionMet(), 0);

    Step(3);
    EXPECT_EQ(met->flags, (std::vector<bool>{true})) << "start runs the list for the answer, with isStart";
    EXPECT_TRUE(notMet->flags.empty());

    player->SetLives(2);
    Step();
    // 3, 2 and 1 are all greater than 0, so the value changes but the answer does not.
    player->SetLives(1);
    Step(2);
    EXPECT_EQ(met->flags.size(), 1u) << "still met: nothing runs";

    player->SetLives(0);
    Step(2);
    // The flag is false because this run comes from a change and not from the start.
    EXPECT_EQ(notMet->flags, (std::vector<bool>{false}));

    // Flipped and flipped back between two samples: no change seen.
    player->SetLives(1);
    // Both changes fall between two frames. The sample sees 0 again, the same answer as before, so
    // neither list runs.
    player->SetLives(0);
    Step();
    EXPECT_EQ(met->flags.size(), 1u);

    player->SetLives(1);
    Step();
    // The second run is a change back to met, so it carries false where the first, made at start,
    // carried true.
    EXPECT_EQ(met->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(notMet->flags.size(), 1u);

    // Gone with its object: no longer listening, nothing dangles.
    Engine::Object::Destroy(watcher->gameObject());
    // Completes the destruction before the lives change again.
    Step();
    // From 1 to 0 the answer would flip, so a watcher that was still listening would raise the
    // count to 2.
    player->SetLives(0);
    Step(2);
    EXPECT_EQ(notMet->flags.size(), 1u);
}

TEST_F(RunnersFixture, ConditionalActionWithoutAGameManagerOrConditions)
{
    // No game manager: nothing can be registered, the start evaluation still happens.
    runtime().BeginBatch();
    auto* lonely = GameObject::Create("Lonely")->AddComponent<ConditionalAction>();
    lonely->SetConditionReferences({EmbeddedCondition("FixedCondition", R"({"answer": false})")});
    lonely->SetActionReferencesConditionNotMet({Embedded("RecordingAction")});
    runtime().EndBatch();
    // Five frames pass, yet the condition is evaluated once: without a game manager there is no
    // later sampling.
    Step(5);
    EXPECT_EQ(Runs(lonely->ActionReferencesConditionNotMet()), 1u);
    EXPECT_EQ(dynamic_cast<FixedCondition*>(lonely->ConditionReferences()[0].ScriptableObject())->evaluations, 1);

    // No conditions: always met, so the met list runs once at start and never again.
    StartGame();
    runtime().BeginBatch();
    auto* empty = GameObject::Create("Empty")->AddComponent<ConditionalAction>();
    empty->SetActionReferencesConditionMet({Embedded("RecordingAction")});
    empty->SetActionReferencesConditionNotMet({Embedded("RecordingAction")});
    runtime().EndBatch();
    // Repeated frames with an unchanging answer must not run the met list again.
    Step(10);
    EXPECT_EQ(Runs(empty->ActionReferencesConditionMet()), 1u);
    EXPECT_EQ(Runs(empty->ActionReferencesConditionNotMet()), 0u);
}
