/*
 * Checks that process-wide values return to their starting state whenever a new runtime replaces
 * the old one. Each test builds states, changes them, restarts the runtime through the fixture and
 * reads them again. The states register themselves when built and drop out when destroyed, so the
 * tests also cover registration during the resets, removal and registration from several threads
 * at once.
 */
#include "Engine/Core/ProcessState.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using Engine::ProcessState;

namespace {

class ProcessStateTest : public Testing::EngineTest {};

/// Reset in place: the value goes back to 0, the count of resets is kept.
struct Tally {
    int value = 0;
    int resets = 0;
};

TEST_F(ProcessStateTest, EachFormGoesBackToItsStartingValueWithEveryNewRuntime)
{
    // Three ways to define the starting value: default construction, a function that returns it,
    // and a function that changes the existing value in place.
    ProcessState<std::vector<int>> list;
    ProcessState<std::string> named([] { return std::string("start"); });
    ProcessState<Tally> tally([](Tally& t) {
        t.value = 0;
        ++t.resets;
    });
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(*named, "start");
    EXPECT_EQ(tally->value, 0);

    for (int round = 1; round <= 2; ++round) {
        list->push_back(round);
        *named = "changed";
        tally->value = 7;
        RestartRuntime();
        EXPECT_TRUE(list->empty()) << "round " << round;
        EXPECT_EQ(*named, "start") << "round " << round;
        EXPECT_EQ(tally->value, 0) << "round " << round;
        // Building the state does not run the reset, so the count equals the number of restarts.
        // If the value were replaced by a new Tally, the count would fall back to 0.
        EXPECT_EQ(tally->resets, round) << "the reset runs in place, once per runtime";
    }
}

/// A reset that builds another state the first time it runs, as a reset may reach state that
/// was never used before.
struct Builder {
    std::unique_ptr<ProcessState<int>> built;
};

TEST_F(ProcessStateTest, StateBuiltDuringTheResetsIsRegisteredAndTheOthersStillReset)
{
    ProcessState<Builder> builder([](Builder& b) {
        if (!b.built)
            b.built = std::make_unique<ProcessState<int>>();
    });
    // Registered after the builder, whose reset adds a further state while the resets are under
    // way. That addition must not cause this one to be skipped.
    ProcessState<int> later;
    *later = 5;

    RestartRuntime();
    ASSERT_NE(builder->built, nullptr);
    EXPECT_EQ(*later, 0);

    **builder->built = 3;
    *later = 5;
    // The inner state was registered in the middle of the first pass. This second restart shows
    // that the registration lasted, as its 3 goes back to 0.
    RestartRuntime();
    EXPECT_EQ(**builder->built, 0);
    EXPECT_EQ(*later, 0);
}

TEST_F(ProcessStateTest, DestroyedStateIsNoLongerReset)
{
    ProcessState<int> kept;
    {
        // On the stack, so a reset left registered would write to a dead frame (caught by asan).
        ProcessState<std::string> gone([] { return std::string("long enough to live on the heap"); });
        *gone = "changed";
    }
    *kept = 4;
    RestartRuntime();
    EXPECT_EQ(*kept, 0);
}

TEST_F(ProcessStateTest, StatesRegisteredFromManyThreadsAtOnceAreAllReset)
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    std::vector<std::vector<std::unique_ptr<ProcessState<int>>>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made, t] {
            // Each thread touches only its own list, and the outer vector was sized beforehand.
            // The registration of the states is therefore what the threads contend for.
            for (int i = 0; i < kPerThread; ++i) {
                made[t].push_back(std::make_unique<ProcessState<int>>());
                **made[t].back() = 1;
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    RestartRuntime();
    int notReset = 0;
    // All 1600 states were set to 1, so a registration lost in a race shows up here as a value
    // that is not 0.
    for (const auto& list : made)
        for (const auto& state : list)
            notReset += **state != 0;
    EXPECT_EQ(notReset, 0);
}

} // namespace
