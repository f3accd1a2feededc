/*
 * Pins down the order in which behaviours receive their hooks, from creation through the frames to
 * destruction, including changes made from inside a running hook. The recorder types append
 * entries such as Update:A to one shared call log. A test builds its objects, uses Take to collect
 * and empty the log, steps frames and compares the next Take with an exact list, so an extra,
 * missing or misplaced call fails. In these lists a frame runs its pending Starts first, then
 * FixedUpdate, Update and LateUpdate, with deferred destruction and quitting at its end.
 */
#include "CallLog.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Engine;
using CoreTests::Calls;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Lower orders run earlier. The plain recorders fall between this -100 and the 50 of the late one.
class EarlyRecorder : public CoreTests::FrameRecorder {
public:
    static constexpr int32_t ExecutionOrder = -100;
};
class LateRecorder : public CoreTests::FrameRecorder {
public:
    static constexpr int32_t ExecutionOrder = 50;
};
/// An order no other type uses, so adding one creates a new schedule bucket.
class UniqueOrderRecorder : public CoreTests::FrameRecorder {
public:
    static constexpr int32_t ExecutionOrder = 7777;
};

/// Records Update, then runs what the test asks for from inside it.
class Actor : public MonoBehaviour {
public:
    // Runs in each Update while it is set, so an action meant to happen once clears it first.
    std::function<void(Actor*)> onUpdate;
    void Update() override
    {
        CoreTests::Record(this, "Update");
        if (onUpdate) {
            const auto action = onUpdate; // a copy: the action may reset or outlive the member
            // The action may destroy this object, so nothing after the call may touch a member.
            action(this);
        }
    }
    // This type records no Awake, Start or FixedUpdate, so the expected lists of tests that use it
    // lack them.
    void LateUpdate() override { CoreTests::Record(this, "LateUpdate"); }
    void OnEnable() override { CoreTests::Record(this, "OnEnable"); }
    void OnDisable() override { CoreTests::Record(this, "OnDisable"); }
    void OnDestroy() override { CoreTests::Record(this, "OnDestroy"); }
};

class Thrower : public MonoBehaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Overrides nothing itself; it shows whether an Update inherited from a recorder is still found.
class UpdateOnlyChild : public CoreTests::UpdateRecorder {};

using BehaviourTest = CoreTests::CallLogTest;

// --- the order of the lifecycle ----------------------------------------------------------

TEST_F(BehaviourTest, AddedBehaviourAwakesAtOnceAndStartsBeforeItsFirstUpdate)
{
    Make<CoreTests::FrameRecorder>("A");
    EXPECT_THAT(Take(), ElementsAre("Awake:A", "OnEnable:A"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:A", "FixedUpdate:A", "Update:A", "LateUpdate:A"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("FixedUpdate:A", "Update:A", "LateUpdate:A"));
}

TEST_F(BehaviourTest, BatchAwakensEveryObjectBeforeAnyOnEnable)
{
    runtime().BeginBatch();
    auto* a = Make<CoreTests::LifecycleRecorder>("A");
    Make<CoreTests::LifecycleRecorder>("B", a->transform());
    Make<CoreTests::LifecycleRecorder>("C");
    // Creating objects inside a batch runs no hooks; EndBatch then awakens the whole batch before
    // it enables the first object.
    EXPECT_THAT(Take(), IsEmpty());
    runtime().EndBatch();
    EXPECT_THAT(Take(), ElementsAre("Awake:A", "Awake:B", "Awake:C", "OnEnable:A", "OnEnable:B", "OnEnable:C"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:A", "Start:B", "Start:C"));
}

TEST_F(BehaviourTest, NestedBatchesWaitForTheOutermost)
{
    runtime().BeginBatch();
    Make<CoreTests::LifecycleRecorder>("A");
    runtime().BeginBatch();
    Make<CoreTests::LifecycleRecorder>("B");
    // The inner EndBatch releases nothing, so B and the earlier A both wait for the outer one.
    runtime().EndBatch();
    EXPECT_THAT(Take(), IsEmpty());
    runtime().EndBatch();
    EXPECT_THAT(Take(), ElementsAre("Awake:A", "Awake:B", "OnEnable:A", "OnEnable:B"));
}

TEST_F(BehaviourTest, ExecutionOrderAppliesToAwakeAndEveryPerFrameCall)
{
    runtime().BeginBatch();
    // Created in the reverse of their execution order, so running in creation order would fail the
    // test.
    Make<LateRecorder>("Late");
    Make<CoreTests::FrameRecorder>("Normal");
    Make<EarlyRecorder>("Early");
    runtime().EndBatch();
    EXPECT_THAT(Take(), ElementsAre("Awake:Early", "Awake:Normal", "Awake:Late", "OnEnable:Early", "OnEnable:Normal",
                                    "OnEnable:Late"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:Early", "Start:Normal", "Start:Late", "FixedUpdate:Early",
                                    "FixedUpdate:Normal", "FixedUpdate:Late", "Update:Early", "Update:Normal",
                                    "Update:Late", "LateUpdate:Early", "LateUpdate:Normal", "LateUpdate:Late"));
}

TEST_F(BehaviourTest, StartsOfOneFrameRunInExecutionOrderEvenWhenAddedOneByOne)
{
    Make<LateRecorder>("Late");
    Make<EarlyRecorder>("Early");
    // Without a batch each object awakens as it is made, so order cannot apply to Awake. The
    // Starts wait for the next frame and can still be sorted.
    EXPECT_THAT(Take(), ElementsAre("Awake:Late", "OnEnable:Late", "Awake:Early", "OnEnable:Early"));
    Step();
    const auto calls = Take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Start:Early");
    EXPECT_EQ(calls[1], "Start:Late");
}

TEST_F(BehaviourTest, SubtreeActivationAwakensAllBeforeEnablingAny)
{
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    Make<LateRecorder>("L", root->transform());
    Make<CoreTests::LifecycleRecorder>("N", root->transform());
    Make<EarlyRecorder>("E", root->transform());
    EXPECT_THAT(Take(), IsEmpty()); // nothing runs on an inactive object
    // Activation treats the subtree like a batch: L, N and E were added in that order but awaken
    // by execution order, E with -100 first and L with 50 last.
    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Awake:E", "Awake:N", "Awake:L", "OnEnable:E", "OnEnable:N", "OnEnable:L"));
}

// --- enabling, disabling, activating ------------------------------------------------------

TEST_F(BehaviourTest, StartRunsOnceAcrossDisableAndEnable)
{
    auto* a = Make<CoreTests::FrameRecorder>("A");
    Step();
    Take();
    a->SetEnabled(false);
    Step();
    a->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("OnDisable:A", "OnEnable:A", "FixedUpdate:A", "Update:A", "LateUpdate:A"));
}

TEST_F(BehaviourTest, BehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled)
{
    auto* a = Make<CoreTests::FrameRecorder>("A");
    a->SetEnabled(false);
    // Start stays pending through both disabled frames instead of being dropped.
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("Awake:A", "OnEnable:A", "OnDisable:A"));
    a->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("OnEnable:A", "Start:A", "FixedUpdate:A", "Update:A", "LateUpdate:A"));
}

TEST_F(BehaviourTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt)
{
    auto* parent = Make<CoreTests::LifecycleRecorder>("P");
    Make<CoreTests::LifecycleRecorder>("C", parent->transform());
    Step();
    Take();
    parent->gameObject()->SetActive(false);
    // The parent's hooks come before the child's in both directions.
    EXPECT_THAT(Take(), ElementsAre("OnDisable:P", "OnDisable:C"));
    // P's own enabled flag was not touched; the inactive object alone makes this false.
    EXPECT_FALSE(parent->isActiveAndEnabled());
    parent->gameObject()->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("OnEnable:P", "OnEnable:C"));
}

TEST_F(BehaviourTest, DisabledBehaviourOnActivatedObjectAwakesButIsNotEnabled)
{
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* a = go->AddComponent<CoreTests::LifecycleRecorder>();
    // Awake needs only an active object, while OnEnable also needs the enabled flag cleared here.
    a->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Awake:A"));
}

// --- destruction ---------------------------------------------------------------------------

struct DestroyCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // May finish at once or only mark the object; the tests step a frame afterwards so that both
    // kinds have completed.
    std::function<void(Behaviour* b, Runtime& rt)> destroy;
};

// Each TEST_P below runs once for every way of destroying in the list, and each way must give the
// same calls.
class DestroyOrderTest : public CoreTests::CallLogTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyOrderTest, EnabledBehaviourIsDisabledBeforeItIsDestroyed)
{
    auto* a = Make<CoreTests::LifecycleRecorder>("A");
    Step();
    Take();
    GetParam().destroy(a, runtime());
    Step();
    EXPECT_THAT(Take(), ElementsAre("OnDisable:A", "OnDestroy:A"));
}

TEST_P(DestroyOrderTest, DisabledBehaviourIsOnlyDestroyed)
{
    auto* a = Make<CoreTests::LifecycleRecorder>("A");
    a->SetEnabled(false);
    // Drops the OnDisable just caused, so a second one from the destruction would show.
    Take();
    GetParam().destroy(a, runtime());
    Step();
    EXPECT_THAT(Take(), ElementsAre("OnDestroy:A"));
}

TEST_P(DestroyOrderTest, NeverAwokenBehaviourGetsNoHooks)
{
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* a = go->AddComponent<CoreTests::LifecycleRecorder>();
    // OnDestroy is paired with Awake: an object that stayed inactive was not awoken and so hears
    // nothing of its end.
    GetParam().destroy(a, runtime());
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

// The Destroy ways take effect at the end of the frame, the DestroyImmediate ways inside the call.
// SceneReplaced ignores the behaviour it is given, as replacing the scene takes its objects along.
INSTANTIATE_TEST_SUITE_P(
    Ways, DestroyOrderTest,
    ::testing::Values(
        DestroyCase{"DestroyComponent", [](Behaviour* b, Runtime&) { Object::Destroy(b); }},
        DestroyCase{"DestroyGameObject", [](Behaviour* b, Runtime&) { Object::Destroy(b->gameObject()); }},
        DestroyCase{"DestroyImmediateComponent", [](Behaviour* b, Runtime&) { Object::DestroyImmediate(b); }},
        DestroyCase{"DestroyImmediateGameObject",
                    [](Behaviour* b, Runtime&) { Object::DestroyImmediate(b->gameObject()); }},
        DestroyCase{"DestroyParent",
                    [](Behaviour* b, Runtime&) {
                        GameObject* parent = GameObject::Create("Parent");
                        b->transform()->SetParent(parent->transform());
                        // Leaves only what the destruction itself causes, whatever the reparenting
                        // may have recorded.
                        Calls().clear();
                        Object::Destroy(parent);
                    }},
        DestroyCase{"SceneReplaced", [](Behaviour*, Runtime& rt) { rt.ResetActiveScene("Next"); }}),
    [](const ::testing::TestParamInfo<DestroyCase>& param) { return std::string(param.param.name); });

TEST_F(BehaviourTest, DestroyingAnObjectDisablesAndDestroysItsWholeSubtreeOnce)
{
    auto* p = Make<CoreTests::LifecycleRecorder>("P");
    Make<CoreTests::LifecycleRecorder>("C", p->transform());
    Step();
    Take();
    Object::Destroy(p->gameObject());
    // Asked for twice before the first request is carried out; the extra frame below would reveal
    // a second round of hooks.
    Object::Destroy(p->gameObject());
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("OnDisable:P", "OnDestroy:P", "OnDisable:C", "OnDestroy:C"));
}

// --- application events --------------------------------------------------------------------

TEST_F(BehaviourTest, PauseAndResumeReachEveryAwokenBehaviour)
{
    Make<CoreTests::LifecycleRecorder>("A");
    auto* disabled = Make<CoreTests::LifecycleRecorder>("Disabled");
    disabled->SetEnabled(false);
    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    sleeping->AddComponent<CoreTests::LifecycleRecorder>();
    Take();

    // Pause depends on Awake alone: the disabled recorder hears it, the one on the inactive object
    // does not.
    Application::RaisePause(true);
    EXPECT_TRUE(Application::isPaused());
    Application::RaisePause(false);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_THAT(Take(), ElementsAre("Pause:A", "Pause:Disabled", "Resume:A", "Resume:Disabled"));
}

TEST_F(BehaviourTest, QuitIsDeliveredOnceAtTheEndOfTheFrame)
{
    Make<CoreTests::UpdateRecorder>("U");
    Make<CoreTests::LifecycleRecorder>("A");
    Step();
    Take();
    Application::Quit();
    // quitRequested turns true when the frame delivers the quit, not when Quit is called.
    EXPECT_FALSE(Application::quitRequested());
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:U", "Quit:A"));
    EXPECT_TRUE(Application::quitRequested());
    Application::RaiseQuit();
    Application::Quit();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:U"));
}

// --- scheduling ------------------------------------------------------------------------------

TEST_F(BehaviourTest, FrameHooksAreScheduledOnlyForTypesThatOverrideThem)
{
    constexpr uint32_t fixed = 1u << static_cast<uint32_t>(FrameHook::FixedUpdate);
    constexpr uint32_t update = 1u << static_cast<uint32_t>(FrameHook::Update);
    constexpr uint32_t late = 1u << static_cast<uint32_t>(FrameHook::LateUpdate);
    struct Case {
        const char* type;
        uint32_t mask;
        uint32_t expected;
    };
    GameObject* go = GameObject::Create("Types");
    const Case cases[] = {
        {"no frame hooks", go->AddComponent<CoreTests::LifecycleRecorder>()->frameHookMask(), 0},
        {"Update only", go->AddComponent<CoreTests::UpdateRecorder>()->frameHookMask(), update},
        {"inherited Update", go->AddComponent<UpdateOnlyChild>()->frameHookMask(), update},
        {"all three", go->AddComponent<CoreTests::FrameRecorder>()->frameHookMask(), fixed | update | late},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mask, c.expected) << c.type;
}

TEST_F(BehaviourTest, ThrowingHookIsLoggedAndTheFrameGoesOn)
{
    // Made before U, so the exception comes first and would cost U its Update if it ended the
    // phase.
    Make<Thrower>("T");
    Make<CoreTests::UpdateRecorder>("U");
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:U"));
    EXPECT_EQ(log().CountContaining(LogType::Exception, "boom"), 1) << log().Dump();
}

// --- structural changes from inside a hook -------------------------------------------------

TEST_F(BehaviourTest, ComponentAddedDuringUpdateAwakesAtOnceAndUpdatesFromTheNextFrame)
{
    auto* a = Make<Actor>("A");
    a->onUpdate = [](Actor* self) {
        self->onUpdate = nullptr;
        Make<CoreTests::FrameRecorder>("New");
    };
    Step();
    // New awakens in the middle of A's Update but joins no phase of this frame, not even the
    // LateUpdate still to come.
    EXPECT_THAT(Take(), ElementsAre("OnEnable:A", "Update:A", "Awake:New", "OnEnable:New", "LateUpdate:A"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:New", "FixedUpdate:New", "Update:A", "Update:New", "LateUpdate:A",
                                    "LateUpdate:New"));
}

TEST_F(BehaviourTest, TypeWithANewExecutionOrderAddedDuringUpdateJoinsInOrderNextFrame)
{
    auto* a = Make<Actor>("A");
    a->onUpdate = [](Actor* self) {
        self->onUpdate = nullptr;
        // One type sorts behind the running Actor and one in front of it, so the schedule grows on
        // both sides during the walk.
        Make<UniqueOrderRecorder>("U");
        Make<EarlyRecorder>("E");
    };
    Step();
    Take();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:E", "Start:U", "FixedUpdate:E", "FixedUpdate:U", "Update:E", "Update:A",
                                    "Update:U", "LateUpdate:E", "LateUpdate:A", "LateUpdate:U"));
}

TEST_F(BehaviourTest, DestroyedDuringUpdateIsStillCalledUntilTheEndOfTheFrame)
{
    auto* a = Make<Actor>("A");
    auto* b = Make<Actor>("B");
    Step();
    Take();
    // Destroy only marks B: it still gets its Update and LateUpdate, and its closing hooks run
    // after the last phase.
    a->onUpdate = [b](Actor* self) {
        self->onUpdate = nullptr;
        Object::Destroy(b->gameObject());
    };
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("Update:A", "Update:B", "LateUpdate:A", "LateUpdate:B", "OnDisable:B", "OnDestroy:B"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:A", "LateUpdate:A"));
}

TEST_F(BehaviourTest, DestroyedImmediatelyDuringUpdateIsNotCalledAgain)
{
    auto* a = Make<Actor>("A");
    auto* b = Make<Actor>("B");
    Step();
    Take();
    a->onUpdate = [b](Actor* self) {
        self->onUpdate = nullptr;
        // B's closing hooks run inside this call, and its place later in the same phase must then
        // be skipped. The captured pointer is dead afterwards.
        Object::DestroyImmediate(b->gameObject());
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:A", "OnDisable:B", "OnDestroy:B", "LateUpdate:A"));
}

TEST_F(BehaviourTest, BehaviourDestroyingItsOwnObjectImmediatelyFromUpdateIsSafe)
{
    auto* a = Make<Actor>("A");
    Make<Actor>("B");
    Step();
    Take();
    // The member need not be cleared here, since it goes with the object. Actor::Update calls a
    // copy of this function, which is why it can finish running.
    a->onUpdate = [](Actor* self) { Object::DestroyImmediate(self->gameObject()); };
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:A", "OnDisable:A", "OnDestroy:A", "Update:B", "LateUpdate:B"));
}

TEST_F(BehaviourTest, EnablingAndDisablingDuringUpdateTakeEffectInTheSamePhase)
{
    auto* a = Make<Actor>("A");
    auto* b = Make<Actor>("B");
    auto* c = Make<Actor>("C");
    Step();
    c->SetEnabled(false);
    Take();
    a->onUpdate = [b, c](Actor* self) {
        self->onUpdate = nullptr;
        // Both come after A in the running phase: B is skipped although it was due, and C, which
        // has already started, is called. A newly added component would wait for the next frame.
        b->SetEnabled(false);
        c->SetEnabled(true);
    };
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("Update:A", "OnDisable:B", "OnEnable:C", "Update:C", "LateUpdate:A", "LateUpdate:C"));
}

TEST_F(BehaviourTest, ReparentingUnderAnInactiveParentDuringUpdateDisablesAtOnce)
{
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* a = Make<Actor>("A");
    auto* b = Make<Actor>("B");
    Step();
    Take();
    a->onUpdate = [b, hidden](Actor* self) {
        self->onUpdate = nullptr;
        // B's own flags stay on; it is the inactive ancestor that disables it, so moving it back
        // to the root enables it again.
        b->transform()->SetParent(hidden->transform());
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:A", "OnDisable:B", "LateUpdate:A"));
    EXPECT_EQ(b->transform()->parent(), hidden->transform());
    b->transform()->SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("OnEnable:B"));
}

} // namespace

namespace {

class TypeX : public CoreTests::UpdateRecorder {};
class TypeY : public CoreTests::UpdateRecorder {};

TEST_F(BehaviourTest, SameOrderBehavioursRunGroupedByTypeInCreationOrder)
{
    Make<TypeX>("X1");
    Make<TypeY>("Y1");
    Make<TypeX>("X2");
    Make<TypeY>("Y2");
    Make<EarlyRecorder>("E");
    Step();
    std::vector<std::string> updates;
    for (const std::string& call : Take())
        if (call.starts_with("Update:"))
            updates.push_back(call);
    // X and Y were made in turn and differ in type alone, yet X2 runs before Y1.
    EXPECT_THAT(updates, ElementsAre("Update:E", "Update:X1", "Update:X2", "Update:Y1", "Update:Y2"));
}

TEST_F(BehaviourTest, SceneReplacedFromInsideUpdateStopsTheOldSceneAtOnce)
{
    // Takes the place of reading scene data: for whatever name it makes one recorder and reports
    // success.
    runtime().SetSceneLoader([](const std::string&, Scene&) {
        Make<CoreTests::FrameRecorder>("New");
        return true;
    });
    auto* a = Make<Actor>("A");
    // A has to survive the scene change, as its own Update is still running when LoadSceneNow
    // returns.
    Object::DontDestroyOnLoad(a);
    Make<Actor>("B");
    Make<Actor>("C");
    Step();
    Take();
    a->onUpdate = [](Actor* self) {
        self->onUpdate = nullptr;
        // The whole change happens inside this call: B and C are destroyed before their turn in
        // this phase, and New awakens but waits for the next frame.
        Runtime::Current()->LoadSceneNow("Next");
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:A", "OnDisable:B", "OnDestroy:B", "OnDisable:C", "OnDestroy:C", "Awake:New",
                                    "OnEnable:New", "LateUpdate:A"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:New", "FixedUpdate:New", "Update:A", "Update:New", "LateUpdate:A",
                                    "LateUpdate:New"));
}

} // namespace

namespace {

TEST_F(BehaviourTest, RuntimeShutdownDisablesThenDestroysEveryScenesBehaviours)
{
    Make<CoreTests::LifecycleRecorder>("Scene");
    Object::DontDestroyOnLoad(Make<CoreTests::LifecycleRecorder>("Kept"));
    Step();
    Take();
    // Ends the old runtime: the ordinary scene goes first, then the objects kept across loads.
    RestartRuntime();
    EXPECT_THAT(Take(), ElementsAre("OnDisable:Scene", "OnDestroy:Scene", "OnDisable:Kept", "OnDestroy:Kept"));
}

} // namespace
