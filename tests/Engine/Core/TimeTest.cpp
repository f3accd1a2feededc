/*
 * Checks the game clocks, the fixed step, the replaceable wall clock and the seeded random
 * numbers. Clock tests set a time scale, step frames of a known length and compare the scaled and
 * unscaled values. Wall clock tests change the time source that the fixture has fixed and show
 * that a restart undoes the change. Random tests compare whole sequences for given seeds and check
 * the limits of each range form.
 */
#include "support/EngineTest.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

using TimeTest = Testing::EngineTest;

TEST_F(TimeTest, ClocksAdvanceByTheFrameTimeScaledOrNot)
{
    struct Case {
        float timeScale;
        float dt;
        int frames;
        float deltaTime, time, unscaledTime;
    };
    // The scale affects deltaTime and time but not their unscaled versions. Two frames of 0.1 s at
    // scale 3 give a delta of 0.3, a time of 0.6 and an unscaled time of 0.2.
    const Case cases[] = {
        {1.0f, 0.02f, 5, 0.02f, 0.1f, 0.1f},
        {0.5f, 0.02f, 5, 0.01f, 0.05f, 0.1f},
        {0.0f, 0.02f, 5, 0.0f, 0.0f, 0.1f},
        {3.0f, 0.1f, 2, 0.3f, 0.6f, 0.2f},
    };
    for (const Case& c : cases) {
        // The clocks add up from frame to frame, so each case needs a runtime that starts at zero.
        RestartRuntime();
        Time::SetTimeScale(c.timeScale);
        Step(c.frames, c.dt);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.deltaTime) << "scale " << c.timeScale;
        EXPECT_NEAR(Time::time(), c.time, 1e-6f) << "scale " << c.timeScale;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.dt);
        EXPECT_NEAR(Time::unscaledTime(), c.unscaledTime, 1e-6f);
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST_F(TimeTest, NegativeTimeScaleAndFrameTimeAreTreatedAsZero)
{
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
    // The scale is back at 1 here, so it is the negative frame time alone that must not turn the
    // clocks back.
    Step(1, -1.0f);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::unscaledTime(), 0.0f);
}

TEST_F(TimeTest, FixedUpdateSeesTheFixedStepAsDeltaTime)
{
    struct Probe : MonoBehaviour {
        std::vector<float> fixedDeltas, updateDeltas;
        std::vector<bool> inFixed;
        void FixedUpdate() override
        {
            fixedDeltas.push_back(Time::deltaTime());
            inFixed.push_back(Runtime::Current()->inFixedStep());
        }
        void Update() override { updateDeltas.push_back(Time::deltaTime()); }
    };
    Time::SetFixedDeltaTime(0.01f);
    Time::SetFixedDeltaTime(0.0f); // refused: keeps 0.01
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    auto* probe = GameObject::Create("P")->AddComponent<Probe>();
    // A frame of 0.03 s holds three fixed steps of 0.01 s.
    Step(1, 0.03f);
    EXPECT_EQ(probe->fixedDeltas, (std::vector<float>{0.01f, 0.01f, 0.01f}));
    EXPECT_EQ(probe->inFixed, (std::vector<bool>{true, true, true}));
    // After the fixed steps deltaTime goes back to the length of the frame, so Update sees 0.03
    // once.
    EXPECT_EQ(probe->updateDeltas, (std::vector<float>{0.03f}));
}

TEST_F(TimeTest, WallClockCanBeFixedAdvancedReplacedAndRestored)
{
    using namespace std::chrono;
    EXPECT_EQ(WallClock::Now(), ClockStart()); // the fixture fixes it
    AdvanceClock(hours(25));
    EXPECT_EQ(WallClock::Now(), ClockStart() + hours(25));
    SetClock(ClockStart() - days(1));
    EXPECT_EQ(WallClock::Now(), ClockStart() - days(1));

    auto ticking = ClockStart();
    // The source is called on every read and moves on by a second each time, so the two reads
    // below differ.
    WallClock::SetSource([&ticking] { return ticking += seconds(1); });
    EXPECT_EQ(WallClock::Now(), ClockStart() + seconds(1));
    EXPECT_EQ(WallClock::Now(), ClockStart() + seconds(2));

    // Goes back to the system clock and drops the source above, which refers to a local variable
    // of this test.
    WallClock::Reset();
    // Taken before the wall clock is read, so that value cannot be earlier. The minute of slack
    // leaves room for a slow machine.
    const auto before = system_clock::now();
    const auto now = WallClock::Now();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, minutes(1));
}

TEST_F(TimeTest, WallClockIsResetByANewRuntime)
{
    using namespace std::chrono;
    // Far from the fixture's start time, so a value that outlived the restart could not be
    // mistaken for it.
    WallClock::SetFixed(ClockStart() + days(400));
    RestartRuntime(); // the fixture fixes it again; without that it would be the system clock
    EXPECT_EQ(WallClock::Now(), ClockStart());
}

TEST_F(TimeTest, RandomRepeatsItsSequenceForTheSameSeed)
{
    // Draws 60 numbers from the three forms in turn, so the comparison also covers how they share
    // one sequence.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(Random::value());
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
        }
        return out;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    // A different seed must change the sequence. Otherwise a generator that ignored its seed would
    // pass the check above.
    EXPECT_NE(draw(), first);
}

TEST_F(TimeTest, RandomRangesStayInsideTheirBounds)
{
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer form excludes its upper bound, so this gives 3, 4 or 5. The float form may
        // return its upper bound, hence the looser check below.
        const int32_t n = Random::Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        // Staying inside the bounds is not enough: both end values must also turn up, which is
        // practically certain in 2000 draws.
        sawLow |= n == 3;
        sawHigh |= n == 5;
        const float f = Random::Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
        const float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed integer range returns its first argument, while a reversed float range
    // still gives a value between the two bounds.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    const float swapped = Random::Range(4.0f, 2.0f);
    EXPECT_TRUE(swapped >= 2.0f && swapped <= 4.0f);
}

} // namespace
