/*
 * Drives the runtime frame by frame with Step() to pin down when a coroutine resumes, how nested
 * ones hand control back and what ends them. Routines leave their trace either in the shared call
 * list or in a frame number that stays at -1 until they resume. The host created for the runtime
 * records Update and LateUpdate, so an entry between those two shows that a routine resumed
 * between the phases. Expected frame numbers rest on a step of 0.02 s and on counting from a new
 * runtime.
 */
#include "CallLog.h"

#include "Engine/Core/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Engine;
using CoreTests::Calls;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Marks when the routine frame that owns it is freed.
struct FrameGuard {
    // Points at a flag outside the routine, which must therefore outlive the routine's frame.
    bool* freed;
    // Runs when the routine's locals are destroyed, whether the body reached its end or the frame
    // was destroyed while suspended at a wait.
    ~FrameGuard() { *freed = true; }
};

/// A behaviour that runs whatever routine the test hands it, and records Update/LateUpdate.
class Host : public MonoBehaviour {
public:
    // Update and LateUpdate together bracket the routine phase: "Update:H", "tick1",
    // "LateUpdate:H" means the tick came between them.
    void Update() override { CoreTests::Record(this, "Update"); }
    void LateUpdate() override { CoreTests::Record(this, "LateUpdate"); }
};

// Records one entry per frame after its start: Ticks("inner", 2) gives "inner1", then "inner2".
// The name is taken by value because the routine outlives the call, and a reference to the
// caller's temporary would dangle after the first wait.
Coroutine Ticks(std::string name, int count)
{
    for (int i = 1; i <= count; ++i) {
        // Waiting before recording means that starting the routine leaves no entry; the first one
        // comes with the first resume.
        co_await NextFrame();
        Calls().push_back(name + std::to_string(i));
    }
}

/// Resumes after `seconds`, then records the frame it resumed in.
Coroutine WaitThenRecord(WaitAwaiter wait, int* resumedFrame)
{
    // The frame number is written only after this wait, so a caller that still sees its initial -1
    // knows the routine is waiting.
    co_await wait;
    *resumedFrame = Time::frameCount();
}

class CoroutineTest : public CoreTests::CallLogTest {
protected:
    Host* host = nullptr;
    // The name "H" is what gives the host's entries their ":H" ending in the expected lists.
    void OnRuntimeCreated() override { host = Make<Host>("H"); }
};

// --- waits -------------------------------------------------------------------------------

TEST_F(CoroutineTest, RoutineRunsAtOnceToItsFirstWaitThenResumesAfterUpdate)
{
    Step();
    // Drops the records of the first frame, so the next Take() holds just what StartCoroutine
    // itself caused.
    Take();
    host->StartCoroutine([]() -> Coroutine {
        Calls().push_back("begin");
        co_await NextFrame();
        Calls().push_back("after one frame");
        co_await NextFrame();
        Calls().push_back("after two frames");
    }());
    // No step lies between the start and this check, so "begin" was recorded inside the
    // StartCoroutine call.
    EXPECT_THAT(Take(), ElementsAre("begin"));
    // The first two frames resume the routine once each; the third shows the host running alone
    // after the routine has ended.
    Step(3);
    EXPECT_THAT(Take(), ElementsAre("Update:H", "after one frame", "LateUpdate:H", "Update:H", "after two frames",
                                    "LateUpdate:H", "Update:H", "LateUpdate:H"));
    EXPECT_EQ(runtime().liveRoutineCount(), 0u);
}

// A start from Update comes before the same frame's routine phase. That phase must not count as
// the awaited frame, so a routine started in frame 2 ticks in frame 3.
TEST_F(CoroutineTest, RoutineStartedDuringUpdateWaitsAFullFrame)
{
    struct Starter : MonoBehaviour {
        void Update() override
        {
            if (Time::frameCount() == 2)
                StartCoroutine(Ticks("tick", 1));
        }
    };
    Make<Starter>("S");
    int tickFrame = 0;
    // Stops at the first tick and gives up after frame 4, which leaves tickFrame at 0 if no tick
    // came.
    for (int frame = 1; frame <= 4 && tickFrame == 0; ++frame) {
        Step();
        for (const std::string& call : Take())
            if (call == "tick1")
                tickFrame = Time::frameCount();
    }
    EXPECT_EQ(tickFrame, 3);
}

TEST_F(CoroutineTest, TimedWaitsResumeInTheFirstFrameTheirClockHasReached)
{
    struct Case {
        const char* name;
        bool realTime;
        float seconds;
        float timeScale;
        int expectedFrame; // frames of 0.02 s counted from the one that starts the wait; 0: never
    };
    // The expected frame is the wait divided by the clock's advance per frame, rounded up. At
    // scale 1, 0.1 / 0.02 gives 5; at half speed 0.1 / 0.01 gives 10; at double speed the clock
    // reads 0.04, 0.08, 0.12, so frame 3 is the first past 0.1. Real time advances 0.02 whatever
    // the scale.
    const Case cases[] = {
        {"game time", false, 0.1f, 1.0f, 5},
        {"game time at half speed", false, 0.1f, 0.5f, 10},
        {"game time at double speed", false, 0.1f, 2.0f, 3},
        {"game time while paused", false, 0.1f, 0.0f, 0},
        {"zero seconds waits one frame", false, 0.0f, 1.0f, 1},
        {"real time ignores the scale", true, 0.1f, 0.0f, 5},
        {"real time at double speed", true, 0.1f, 2.0f, 5},
    };
    for (const Case& c : cases) {
        // Each case needs a frame count that starts over, since the frame number recorded by the
        // routine is compared directly with the number of frames waited.
        RestartRuntime();
        Time::SetTimeScale(c.timeScale);
        int resumed = -1;
        host->StartCoroutine(
            WaitThenRecord(c.realTime ? WaitForSecondsRealtime(c.seconds) : WaitForSeconds(c.seconds), &resumed));
        // Thirty frames are well beyond the longest expected wait of 10, so a routine still
        // waiting then is taken as one that does not resume.
        for (int i = 0; i < 30 && resumed < 0; ++i)
            Step();
        // Turns the untouched -1 into the table's 0 for "never".
        EXPECT_EQ(resumed < 0 ? 0 : resumed, c.expectedFrame) << c.name;
    }
}

// The wait follows the game clock as it advances, not a frame number worked out at the start. A
// fixed frame would have been 5; the slower clock moves it to 8.
TEST_F(CoroutineTest, TimeScaleChangedDuringAWaitStretchesTheRemainder)
{
    int resumed = -1;
    host->StartCoroutine(WaitThenRecord(WaitForSeconds(0.1f), &resumed));
    Step(2); // 0.04 s of game time
    Time::SetTimeScale(0.5f);
    Step(5); // 0.05 s more: 0.09 s
    EXPECT_EQ(resumed, -1);
    // Frame 8 adds the last 0.01 s: 0.04 + 0.05 + 0.01 = 0.1.
    Step(1);
    EXPECT_EQ(resumed, 8);
}

TEST_F(CoroutineTest, WaitUntilResumesInTheFirstRoutinePhaseItsConditionHolds)
{
    bool open = true; // already true: still waits for the next frame
    int resumed = -1;
    host->StartCoroutine(WaitThenRecord(WaitUntil([&] { return open; }), &resumed));
    // Closed again before any step: had the condition been tested at the start, the routine would
    // already have resumed and the -1 check would fail.
    open = false;
    Step(3);
    EXPECT_EQ(resumed, -1);
    open = true;
    Step();
    EXPECT_EQ(resumed, 4);
}

/// Waits on `condition`, records the frame, then waits 0.1 s and records the frame again.
Coroutine ConditionThenTimed(WaitAwaiter condition, int* conditionMet, int* timedDone)
{
    // The parameter lives in the routine's frame and so lasts until the routine ends, not just
    // until this wait is over.
    co_await condition;
    *conditionMet = Time::frameCount();
    // The clock for this wait starts in the frame in which the condition was met.
    co_await WaitForSeconds(0.1f);
    *timedDone = Time::frameCount();
}

TEST_F(CoroutineTest, TimedWaitAfterAConditionDropsTheConditionAndWaitsOnTheClock)
{
    bool open = false;
    bool conditionFreed = false;
    int timedFrom = -1;
    int resumed = -1;
    {
        // Only the condition keeps this once the block ends: it is freed exactly when the condition is.
        std::shared_ptr<void> owned(nullptr, [&conditionFreed](void*) { conditionFreed = true; });
        // The lambda holds a copy of `owned`, and the deleter runs with the last copy even though
        // the stored pointer is null. `open` is captured by reference so that the test can change
        // it between steps.
        host->StartCoroutine(ConditionThenTimed(WaitUntil([owned, &open] { return open; }), &timedFrom, &resumed));
    }
    Step(2);
    EXPECT_FALSE(conditionFreed);
    open = true;
    Step();
    // Proves that the first wait is over while the routine itself still waits on the clock. The
    // flag checked next can therefore not come from the routine's frame being freed.
    ASSERT_GT(timedFrom, 0);
    EXPECT_TRUE(conditionFreed) << "the condition outlived its wait";
    Step(10);
    // The condition was met in frame 3, and 0.1 s at 0.02 s per frame adds 5, giving frame 8.
    EXPECT_EQ(resumed, timedFrom + 5);
}

TEST_F(CoroutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn)
{
    host->StartCoroutine([]() -> Coroutine {
        Calls().push_back("outer begin");
        co_await Ticks("inner", 2);
        Calls().push_back("outer after inner");
        // Control has to return to the outer routine even though this one offers no wait at which
        // it could be resumed.
        co_await []() -> Coroutine { co_return; }(); // a routine that never waits
        Calls().push_back("outer end");
    }());
    Step(3);
    // Hook records contain a colon ("Update:H") and the routines' own entries do not, so the
    // filter leaves just the routine order.
    std::vector<std::string> routineCalls;
    for (const std::string& call : Take())
        if (call.find(':') == std::string::npos)
            routineCalls.push_back(call);
    EXPECT_THAT(routineCalls, ElementsAre("outer begin", "inner1", "inner2", "outer after inner", "outer end"));
    EXPECT_EQ(runtime().liveRoutineCount(), 0u);
}

// --- stopping ------------------------------------------------------------------------------

struct StopCase {
    const char* name;
    // Called between two steps, after the routine has ticked twice.
    std::function<void(Host* host, CoroutineHandle handle)> act;
    bool stops;
};

class CoroutineStopTest : public CoroutineTest, public ::testing::WithParamInterface<StopCase> {
protected:
    bool freed = false; // a member: a routine that lives on is freed at teardown
};

// Two frames give "nested1" and "nested2"; after the action, two more would give "nested3" and
// "nested4". A missing "nested4" therefore means the routine stopped. The cases cover explicit
// stops as well as the loss of the host.
TEST_P(CoroutineStopTest, RoutineStopsOnlyWhenItsHostGoesAway)
{
    // The flag is passed as a parameter because parameters are copied into the routine's frame. A
    // capture would live in the lambda object, a temporary that is gone after this statement,
    // while the routine runs on.
    const CoroutineHandle handle = host->StartCoroutine([](bool* f) -> Coroutine {
        // Sits in the outer routine, so the flag shows that the outer frame was freed too, not
        // just the nested one.
        FrameGuard guard{f};
        co_await Ticks("nested", 100); // the stop reaches into the nested routine
    }(&freed));
    Step(2);
    Take();
    GetParam().act(host, handle);
    Step(2);
    const bool ticked = std::find(Calls().begin(), Calls().end(), "nested4") != Calls().end();
    EXPECT_EQ(!ticked, GetParam().stops);
    EXPECT_EQ(freed, GetParam().stops);
    // The outer routine and the one nested in it count as a single live routine.
    EXPECT_EQ(runtime().liveRoutineCount(), GetParam().stops ? 0u : 1u);
}

// Disabling the behaviour alone is the one case that leaves the routine running; deactivating its
// object, directly or through a parent, ends it.
INSTANTIATE_TEST_SUITE_P(
    Ways, CoroutineStopTest,
    ::testing::Values(StopCase{"DestroyBehaviour", [](Host* h, CoroutineHandle) { Object::Destroy(h); }, true},
                      StopCase{"DestroyImmediateObject",
                               [](Host* h, CoroutineHandle) { Object::DestroyImmediate(h->gameObject()); }, true},
                      StopCase{"DeactivateObject", [](Host* h, CoroutineHandle) { h->gameObject()->SetActive(false); },
                               true},
                      StopCase{"DeactivateParent",
                               [](Host* h, CoroutineHandle) {
                                   // The host's own active flag is left alone here; it becomes
                                   // inactive through its new parent.
                                   GameObject* parent = GameObject::Create("Parent");
                                   h->transform()->SetParent(parent->transform());
                                   parent->SetActive(false);
                               },
                               true},
                      StopCase{"StopCoroutine", [](Host* h, CoroutineHandle c) { h->StopCoroutine(c); }, true},
                      StopCase{"StopAllCoroutines", [](Host* h, CoroutineHandle) { h->StopAllCoroutines(); }, true},
                      StopCase{"DisableBehaviourOnly", [](Host* h, CoroutineHandle) { h->SetEnabled(false); }, false},
                      StopCase{"DeactivateAndReactivateStillStops",
                               [](Host* h, CoroutineHandle) {
                                   // The stop takes effect on deactivation, and turning the object
                                   // back on does not revive the routine.
                                   h->gameObject()->SetActive(false);
                                   h->gameObject()->SetActive(true);
                               },
                               true}),
    [](const ::testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

// The routine is executing when its host dies, so its frame has to last until the next wait:
// "after destroy" is still recorded, "never" is not.
TEST_F(CoroutineTest, RoutineThatDestroysItsOwnHostStopsSafely)
{
    struct SelfDestroyer : MonoBehaviour {
        Coroutine Run()
        {
            co_await NextFrame();
            // Read before the destruction, since gameObject() goes through `this`.
            GameObject* go = gameObject();
            Object::DestroyImmediate(go); // `this` is gone from here on
            Calls().push_back("after destroy");
            co_await NextFrame();
            Calls().push_back("never");
        }
    };
    auto* s = Make<SelfDestroyer>("S");
    s->StartCoroutine(s->Run());
    Step(3);
    EXPECT_THAT(Take(), ElementsAre("Update:H", "after destroy", "LateUpdate:H", "Update:H", "LateUpdate:H", "Update:H",
                                    "LateUpdate:H"));
    EXPECT_EQ(runtime().liveRoutineCount(), 0u);
}

// Stopping a routine from inside itself cannot cut it off mid-run; the code up to the next wait
// still executes.
TEST_F(CoroutineTest, RoutineThatStopsItselfEndsAtItsNextWait)
{
    CoroutineHandle handle;
    // The handle is passed by address because the body starts running inside StartCoroutine,
    // before the result is assigned. By the time it is read, after the first wait, the assignment
    // has happened.
    handle = host->StartCoroutine([](Host* h, CoroutineHandle* self) -> Coroutine {
        co_await NextFrame();
        h->StopCoroutine(*self);
        Calls().push_back("runs to the wait");
        co_await NextFrame();
        Calls().push_back("never");
    }(host, &handle));
    Step(3);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "runs to the wait"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "never"), 0);
}

// A handle must identify one start of a routine and not merely a slot, or the second stop with
// `first` would end "second".
TEST_F(CoroutineTest, StoppedHandleStaysHarmlessAfterItsSlotIsReused)
{
    const CoroutineHandle first = host->StartCoroutine(Ticks("first", 100));
    host->StopCoroutine(first);
    host->StartCoroutine(Ticks("second", 100));
    host->StopCoroutine(first); // must not stop the routine now in the same slot
    Step();
    EXPECT_THAT(Take(), ElementsAre("Update:H", "second1", "LateUpdate:H"));
}

// A refused start yields a handle that tests false, leaves no live routine behind and logs one
// error naming the object.
TEST_F(CoroutineTest, RoutineCannotStartOnAnInactiveObject)
{
    host->gameObject()->SetActive(false);
    const CoroutineHandle handle = host->StartCoroutine(Ticks("t", 1));
    EXPECT_FALSE(handle);
    EXPECT_EQ(runtime().liveRoutineCount(), 0u);
    EXPECT_EQ(
        log().CountContaining(LogType::Error, "Coroutine couldn't be started because the game object 'H' is inactive"),
        1);
}

// The exception leaves the nested routine on its second resume and ends the outer one as well, so
// "never" is not reached. It is logged once, not once per nesting level.
TEST_F(CoroutineTest, ThrowingRoutineIsLoggedAndStopped)
{
    host->StartCoroutine([]() -> Coroutine {
        co_await NextFrame();
        co_await []() -> Coroutine {
            co_await NextFrame();
            throw std::runtime_error("routine failed");
        }();
        Calls().push_back("never");
    }());
    Step(4);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "never"), 0);
    EXPECT_EQ(log().CountContaining(LogType::Exception, "routine failed"), 1);
    EXPECT_EQ(runtime().liveRoutineCount(), 0u);
}

} // namespace
