/*
 * Runs the run-on-state components through whole frames and simulated launches, and checks when
 * they act and how often. The timing tests use a component that records the game time of each run;
 * the others use real components built in code or loaded from fixture scenes. Components built in
 * code are configured on an inactive object, so that the settings are there when activation starts
 * their life. The launch tests restart the runtime between scene loads; preference flags outlive
 * the restart, and they are what tells a first launch from a later one.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Brantel/GameObjects/Components/AutoDestructWhenNoChildren.h"
#include "Brantel/GameObjects/Components/EnableBasedUponFlag.h"
#include "Brantel/GameObjects/Components/EnableGameObjectOnce.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace Brantel::GameObjects::Components;
using Brantel::GameObjects::Components::AbstractClasses::RunOnState;
using Brantel::Preferences::PreferencesFactory;
using Engine::GameObject;
using RunType = RunOnState::RunType;

namespace {

// Records the game time of each run.
class CountingRun : public RunOnState {
public:
    void RunMethod() override { runs.push_back(Engine::Time::time()); }
    std::vector<float> runs;
};

class RunOnStateTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        // Needed before a scene loads: its files are looked up under these roots, and its Brantel
        // components through the registered types.
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("runners"), Testing::FixturePath("rest")});
    }

    CountingRun* AddCounting(RunType run, float frequency = 1)
    {
        GameObject* object = GameObject::Create("Counting");
        // Awake and OnEnable fire on activation. Adding the component to an active object would
        // run them before Run is set, and the OnAwake and OnEnable cases would use the default run
        // type.
        object->SetActive(false);
        auto* counting = object->AddComponent<CountingRun>();
        counting->Run = run;
        counting->RunFrequency = frequency;
        object->SetActive(true);
        return counting;
    }
};

} // namespace

TEST_F(RunOnStateTest, EachRunTypeRunsAtItsPointOfLife)
{
    // Expected run totals, counted from creation and not per step. OnUpdate, for example, goes
    // from 0 to 1 in the first frame and to 11 after ten more, while OnEnable gains its second run
    // from the re-enable.
    struct Case {
        RunType run;
        size_t afterActivation; // Awake and OnEnable have happened
        size_t afterFirstFrame;
        size_t afterReenableAndTenFrames;
    };
    const std::vector<Case> cases = {
        {RunType::OnAwake, 1, 1, 1},
        {RunType::OnEnable, 1, 1, 2},
        {RunType::OnStart, 0, 1, 1},
        {RunType::OnUpdate, 0, 1, 11},
    };
    for (const Case& c : cases) {
        CountingRun* counting = AddCounting(c.run);
        EXPECT_EQ(counting->runs.size(), c.afterActivation) << static_cast<int>(c.run);
        Step();
        EXPECT_EQ(counting->runs.size(), c.afterFirstFrame) << static_cast<int>(c.run);
        counting->gameObject()->SetActive(false);
        counting->gameObject()->SetActive(true);
        Step(10);
        EXPECT_EQ(counting->runs.size(), c.afterReenableAndTenFrames) << static_cast<int>(c.run);
        // Destruction takes effect at the end of the frame, so the step clears this object away
        // before the next case starts.
        Engine::Object::Destroy(counting->gameObject());
        Step();
    }
}

TEST_F(RunOnStateTest, PeriodicallyRunsAtTheFirstFrameThenEveryPeriodOfGameTime)
{
    CountingRun* counting = AddCounting(RunType::Periodically, 0.5f);
    EXPECT_TRUE(counting->runs.empty()) << "not at creation or enable";
    Step();
    ASSERT_EQ(counting->runs.size(), 1u);
    const float first = counting->runs[0];
    // A frame is 0.02 s, so 100 frames hold four periods of 0.5 s; with the run of the first frame
    // that makes five.
    Step(100); // two seconds
    ASSERT_EQ(counting->runs.size(), 5u);
    // Each run is compared with the first one and not with its neighbour, so a drift that adds up
    // over the periods would show. The tolerance is just over one frame, since a run can only
    // happen on a frame.
    for (size_t i = 1; i < counting->runs.size(); ++i)
        EXPECT_NEAR(counting->runs[i] - first, 0.5f * static_cast<float>(i), 0.021f) << i;

    // Game time stopped: the period does not pass.
    Engine::Time::SetTimeScale(0);
    Step(100);
    EXPECT_EQ(counting->runs.size(), 5u);
}

TEST_F(RunOnStateTest, PeriodicallyStopsWhileOffAndRestartsOnceOnEachEnable)
{
    CountingRun* counting = AddCounting(RunType::Periodically, 0.5f);
    Step(40); // runs at the first frame and half a second later
    ASSERT_EQ(counting->runs.size(), 2u);

    // The pause lasts two seconds, four periods long, so a routine that kept going would be
    // noticed.
    counting->gameObject()->SetActive(false);
    Step(100);
    EXPECT_EQ(counting->runs.size(), 2u) << "no runs while inactive";
    // Unlike the first activation, which waits for the first frame, this one runs at once, before
    // any step.
    counting->gameObject()->SetActive(true);
    EXPECT_EQ(counting->runs.size(), 3u) << "re-enabling starts afresh with a run";
    // 40 frames are 0.8 s, room for one more period. A leftover second routine would bring the
    // total above 4.
    Step(40);
    EXPECT_EQ(counting->runs.size(), 4u) << "one routine, not two";

    // Disabling only the component must end the routine too, or the next enable adds a second.
    counting->SetEnabled(false);
    Step(100);
    EXPECT_EQ(counting->runs.size(), 4u);
    counting->SetEnabled(true);
    // One run on enabling and one half a second later take the total from 4 to 6.
    Step(40);
    EXPECT_EQ(counting->runs.size(), 6u);
}

TEST_F(RunOnStateTest, RunOnceRunsOncePerInstallationInItsOrder)
{
    // The second waits for the first's flag; both are loaded from a scene in every "launch".
    const auto launch = [this] {
        // The children are taken by position under their parent, which also reaches the one that
        // is inactive. Child 0 is the welcome object, child 1 the tips.
        EXPECT_TRUE(runtime().LoadSceneNow("RunOnce")) << log().Dump();
        Step();
        Engine::Transform* parent = GameObject::Find("Launch")->transform();
        return std::pair{parent->GetChild(0)->gameObject(), parent->GetChild(1)->gameObject()};
    };
    auto [welcome, tips] = launch();
    ASSERT_TRUE(welcome && tips);
    EXPECT_TRUE(welcome->activeSelf()) << "first launch: the first one runs";
    EXPECT_FALSE(tips->activeSelf()) << "the second waits for the first, which was set after it ran";
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("WelcomeShown"));
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("TipsShown"));

    // The restart ends the objects of the last launch, so both pointers are stale until the next
    // launch() assigns them again. Only the flags carry over.
    RestartRuntime();
    std::tie(welcome, tips) = launch();
    ASSERT_TRUE(welcome && tips);
    EXPECT_FALSE(welcome->activeSelf()) << "second launch: the first has had its run";
    EXPECT_TRUE(tips->activeSelf()) << "the first's flag is set, so the second runs now";

    // Both flags are set by now, so neither object has a run left.
    RestartRuntime();
    std::tie(welcome, tips) = launch();
    ASSERT_TRUE(welcome && tips);
    EXPECT_FALSE(welcome->activeSelf());
    EXPECT_FALSE(tips->activeSelf());
}

TEST_F(RunOnStateTest, EnableBasedUponFlagShowsOneObjectPerRun)
{
    GameObject* on = GameObject::Create("On");
    GameObject* off = GameObject::Create("Off");
    GameObject* holder = GameObject::Create("Switch");
    // Held inactive until the key, run type and both targets are set, because the first OnEnable
    // already picks a side.
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<EnableBasedUponFlag>();
    toggle->Key = "MusicOn";
    toggle->Run = RunType::OnEnable;
    toggle->ConditionMetGameObject = on;
    toggle->ConditionNotMetGameObject = off;
    holder->SetActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    toggle->SetFlag();
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("MusicOn"));
    EXPECT_FALSE(on->activeSelf()) << "setting the flag alone does not swap the objects";
    // The flag is read only during a run, and with OnEnable a run takes an off and on cycle.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    toggle->ClearFlag();
    toggle->ConditionMetGameObject = nullptr; // an empty side is skipped
    // With the flag cleared the run takes the "not met" side: Off is switched on, and On would be
    // switched off but is no longer assigned. So both end up active.
    toggle->RunMethod();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

TEST_F(RunOnStateTest, AutoDestructWhenNoChildrenTidiesOnTheFrameAfterTheLastChildGoes)
{
    GameObject* row = GameObject::Create("Row");
    // The row is going to be destroyed; the handle then reads as null, where the raw pointer would
    // dangle.
    Engine::Ref<GameObject> rowHandle(row);
    GameObject* child = GameObject::Create("Coin", row->transform());
    row->AddComponent<AutoDestructWhenNoChildren>();
    GameObject* panel = GameObject::Create("Panel");
    GameObject* label = GameObject::Create("Label", panel->transform());
    panel->AddComponent<AutoDestructWhenNoChildren>()->OnlyDeactivate = true;
    Step(3);
    EXPECT_NE(rowHandle.get(), nullptr);
    EXPECT_TRUE(panel->activeSelf());

    Engine::Object::Destroy(child);
    Engine::Object::Destroy(label);
    // Two frames are needed: the children go at the end of the first, and the components find
    // themselves childless in the second.
    Step(2);
    EXPECT_EQ(rowHandle.get(), nullptr) << "destroyed";
    EXPECT_FALSE(panel->activeSelf()) << "only deactivated";
}

TEST_F(RunOnStateTest, AnimatorAndComponentRunOncesActOnlyInTheFirstLaunch)
{
    struct Launch {
        Engine::Animator* intro;
        Engine::Animator* tutorial;
    };
    const auto launch = [this] {
        EXPECT_TRUE(runtime().LoadSceneNow("FirstLaunch")) << log().Dump();
        // Gives the run-once components and the animator time to act, so that the trigger has
        // already moved the state from Idle to Waving when the test looks.
        Step(2);
        return Launch{GameObject::Find("Intro")->GetComponent<Engine::Animator>(),
                      GameObject::Find("Tutorial")->GetComponent<Engine::Animator>()};
    };
    Launch first = launch();
    ASSERT_TRUE(first.intro && first.tutorial);
    EXPECT_TRUE(first.intro->GetBool("Seen"));
    EXPECT_FALSE(first.intro->GetBool("Muted")) << "the configured value, not just true";
    EXPECT_EQ(first.intro->GetCurrentAnimatorStateInfo().name, "Waving") << "the trigger was set";
    EXPECT_TRUE(first.tutorial->enabled()) << "enabled by its one run";
    for (const char* key : {"IntroSeen", "IntroUnmuted", "IntroWaved", "TutorialShown"})
        EXPECT_TRUE(PreferencesFactory::IsFlagSet(key)) << key;

    RestartRuntime();
    // The scene is loaded anew with its stored values: Seen is false, Muted is true and the state
    // is Idle. As the flags are set, nothing changes them this time.
    Launch second = launch();
    ASSERT_TRUE(second.intro && second.tutorial);
    EXPECT_FALSE(second.intro->GetBool("Seen"));
    EXPECT_TRUE(second.intro->GetBool("Muted"));
    EXPECT_EQ(second.intro->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_FALSE(second.tutorial->enabled()) << "kept disabled in every later launch";
    EXPECT_EQ(log().Count(Engine::LogType::Warning) + log().Count(Engine::LogType::Error), 0) << log().Dump();
}
