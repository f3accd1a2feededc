/*
 * Drives Animator with a door controller loaded from the fixture folder, and the older Animation
 * component with clips set in code. The fixture registers DoorSound's methods by name, because
 * animation events find their receiver through the type registry, and each call is written to a
 * list the test can compare. Time moves either by Step, at 0.02 s a step, or by Advance with
 * seconds given directly. Further tests feed in unknown names and faulty controller JSON, and
 * expect a log entry while the usable part goes on working.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Points at the running fixture's list. DoorSound is created by AddComponent and is handed no list
// of its own, so it reaches the list through this pointer, which must be set before an event
// fires.
std::vector<std::string>* g_heard = nullptr;

class DoorSound : public MonoBehaviour {
public:
    // The argument comes from the event, so "Creak:3" proves that both the name and the integer
    // were passed on.
    void Creak(int32_t times) { g_heard->push_back("Creak:" + std::to_string(times)); }
    void Bang() { g_heard->push_back("Bang"); }
    void Tick() { g_heard->push_back("Tick"); }
};

class AnimatorTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_heard = &heard;
        // The names given here are the ones the controller's events use. An event whose method
        // isn't registered under its name could not be matched to this component.
        TypeRegistry::Current()
            .Class<DoorSound, MonoBehaviour>("Testing.DoorSound")
            .Method("Creak", &DoorSound::Creak)
            .Method("Bang", &DoorSound::Bang)
            .Method("Tick", &DoorSound::Tick);
        Resources::Install();
        // The root has to be set before the Load below, which resolves "Animators/Door" against
        // it.
        Resources::SetRoots({Testing::FixturePath("animation")});
        door = GameObject::Create("Door");
        door->AddComponent<DoorSound>();
        animator = door->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Door"));
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        // Cleared after the base teardown, so a DoorSound method called while objects are being
        // destroyed would still find a valid list.
        g_heard = nullptr;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    GameObject* door = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(AnimatorTest, TriggersAndBoolsMoveBetweenStatesAndTriggersAreUsedUp)
{
    // An ASSERT, since the remaining checks mean nothing without a controller. The log is printed
    // to show why loading failed.
    ASSERT_TRUE(animator->runtimeAnimatorController()) << log().Dump();
    EXPECT_EQ(State(), "Closed");
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    Step();
    EXPECT_EQ(State(), "Closed") << "locked doors stay shut";
    // GetBool on a trigger reads whether it is still pending. A blocked transition doesn't consume
    // it, so the door opens later without a second SetTrigger.
    EXPECT_TRUE(animator->GetBool("Open")) << "the trigger waits";
    animator->SetBool("Locked", false);
    Step();
    EXPECT_EQ(State(), "Opening");
    EXPECT_FALSE(animator->GetBool("Open")) << "used by the transition";

    // Opening lasts 0.5 s, then the exit-time transition moves on.
    Step(24);
    EXPECT_EQ(State(), "Opening");
    Step(2);
    EXPECT_EQ(State(), "Open");

    animator->SetInteger("Knocks", 3);
    Step();
    EXPECT_EQ(State(), "Rattling") << "from any state";
    // Unlike a trigger, an integer is not used up by the transition it allows.
    EXPECT_EQ(animator->GetInteger("Knocks"), 3);
    // With Knocks left at 3 the any-state condition would still hold, so it is reset before the
    // door is expected to settle in Closed.
    animator->SetInteger("Knocks", 0);
    Step(16);
    EXPECT_EQ(State(), "Closed");
}

TEST_F(AnimatorTest, EventsCallMethodsByNameAtTheirTimes)
{
    // Play enters the state directly, with no trigger or transition needed.
    animator->Play("Opening");
    Step(9); // 0.18 s
    EXPECT_TRUE(heard.empty());
    // Now at 0.22 s, so Creak lies between 0.18 s and this point. Ten more steps reach 0.42 s and
    // pass Bang, while Creak is not repeated.
    Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Creak:3"});
    Step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"Creak:3", "Bang"}));

    heard.clear();
    animator->Play("Open");
    animator->Advance(2.6f); // a looping state passes its event once per loop
    EXPECT_EQ(heard, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    // The normalised time keeps counting whole loops instead of wrapping to 0.6. As 2.6 s gives
    // 2.6, one loop of Open lasts one second.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.6f, 1e-4f);

    door->GetComponent<DoorSound>()->SetEnabled(false);
    heard.clear();
    // Goes from 2.6 to 3.6 loops, which passes the Tick position once more.
    animator->Advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"Tick"}) << "events reach disabled components too";
}

TEST_F(AnimatorTest, UnknownStatesParametersAndReceiversAreReportedNotFatal)
{
    animator->Play("Flying");
    // A failed Play leaves the current state alone.
    EXPECT_EQ(State(), "Closed");
    EXPECT_EQ(log().CountContaining(LogType::Warning, "state 'Flying' could not be found"), 1);
    animator->SetTrigger("Jump");
    EXPECT_EQ(log().CountContaining(LogType::Warning, "parameter 'Jump' does not exist"), 1);

    Object::DestroyImmediate(door->GetComponent<DoorSound>());
    animator->Play("Opening");
    animator->Advance(0.5f);
    // Played a second time so that the Creak event is passed twice. The count of 1 below shows
    // that the missing receiver is reported once and not on each pass.
    animator->Play("Opening");
    animator->Advance(0.5f);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Animation event 'Creak' on 'Door' has no receiver"), 1);
}

TEST_F(AnimatorTest, ControllerFilesWithBadEntriesKeepTheGoodOnes)
{
    // One parameter survives: Odd has an unknown type and the third has no name. State B falls out
    // over its length, which takes the A to B transition with it. C to A is dropped for its
    // unknown parameter, leaving A to C.
    const auto controller = AnimatorController::FromJson(R"({
        "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Odd", "type": "Colour"}, {"type": "Bool"}],
        "states": [{"name": "A", "length": 1}, {"name": "B", "length": "long"}, {"name": "C", "length": 2}],
        "transitions": [{"from": "A", "to": "C", "conditions": [{"parameter": "Go"}]},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]},
                        {"from": "C", "to": "A", "conditions": [{"parameter": "Missing"}]}]
    })",
                                                         "Test.controller.json");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters.size(), 1u);
    EXPECT_EQ(controller->states.size(), 2u);
    EXPECT_EQ(controller->transitions.size(), 1u);
    // The JSON names no default state, so the first state is taken.
    EXPECT_EQ(controller->defaultState, "A");
    EXPECT_EQ(log().CountContaining(LogType::Error, "Animator controller Test.controller.json: /parameters/1/type"), 1)
        << log().Dump();
    EXPECT_EQ(log().CountContaining(LogType::Error, "/states/1/length: expected a number"), 1);
    // The index in the path is the entry's place in the file, not in the kept list: this is
    // transition 2 although only one was kept.
    EXPECT_EQ(log().CountContaining(LogType::Error, "/transitions/2/conditions/0/parameter: no parameter 'Missing'"),
              1);

    // Text that isn't JSON gives no controller at all, unlike single bad entries, which still give
    // one.
    EXPECT_EQ(AnimatorController::FromJson("{not json", "Broken.controller.json"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Animator controller Broken.controller.json: not JSON"), 1);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClipsForTheirLength)
{
    auto* legacy = GameObject::Create("Flag")->AddComponent<Animation>();
    legacy->clips = {{"Wave", 0.5f, false}, {"Flutter", 0.2f, true}};
    legacy->clip = "Wave";
    Step(); // Start plays the default clip
    EXPECT_TRUE(legacy->IsPlaying("Wave"));
    // Together with the step above this makes 25 steps, or 0.5 s, the full length of Wave.
    Step(24);
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_TRUE(legacy->Play("Flutter"));
    // One second is five times the length of Flutter, so only looping can keep it playing.
    Step(50);
    EXPECT_TRUE(legacy->isPlaying()) << "looping clips go on";
    EXPECT_FALSE(legacy->Play("Missing"));
    // Asking for a clip that isn't there returns false and doesn't interrupt the one playing.
    EXPECT_TRUE(legacy->IsPlaying("Flutter"));
    legacy->Stop();
    EXPECT_FALSE(legacy->isPlaying());
}
