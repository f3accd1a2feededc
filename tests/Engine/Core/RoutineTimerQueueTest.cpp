/*
 * Checks that the timer queue hands out entries by time, and by sequence number where times are
 * equal. A helper mirrors every push and pop in a plain vector, finds the minimum there by linear
 * search and compares it with the front of the queue. The inputs are shaped to exercise both the
 * sorted run and the heap that the queue keeps, with pops and compaction mixed in.
 */
#include "Engine/Core/RoutineTimerQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using Engine::RoutineTimerQueue;

namespace {

/// Pushes `times` in order (with growing seq), interleaving `popsBetween` pops after each push,
/// and checks every pop against a sorted reference of what is queued.
void CheckAgainstReference(const std::vector<double>& times, int popsEvery)
{
    RoutineTimerQueue queue;
    std::vector<RoutineTimerQueue::Entry> reference;
    uint64_t seq = 0;
    auto popAndCheck = [&] {
        ASSERT_FALSE(queue.empty());
        // The comparison is written as b > a because min_element wants "less than" and this asks
        // only for the greater-than operator of Entry.
        auto earliest =
            std::min_element(reference.begin(), reference.end(), [](const auto& a, const auto& b) { return b > a; });
        EXPECT_EQ(queue.Front().at, earliest->at);
        EXPECT_EQ(queue.Front().seq, earliest->seq);
        reference.erase(earliest);
        queue.Pop();
        EXPECT_EQ(queue.size(), reference.size());
    };
    for (size_t i = 0; i < times.size(); ++i) {
        const RoutineTimerQueue::Entry e{times[i], seq++, static_cast<uint32_t>(i), 1};
        queue.Push(e);
        reference.push_back(e);
        // With 5, pops follow pushes 0, 5, 10 and so on, so the queue grows between them. With 1
        // it never holds more than one entry, and 0 leaves every pop to the final drain.
        if (popsEvery > 0 && i % static_cast<size_t>(popsEvery) == 0) {
            popAndCheck();
            // Compacting must not change what is queued or in which order, which the following
            // pops confirm.
            queue.Compact();
        }
    }
    while (!reference.empty())
        popAndCheck();
    EXPECT_TRUE(queue.empty());
}

TEST(RoutineTimerQueueTest, TakesEntriesEarliestFirstAndTiesInPushOrder)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> any(0.0, 10.0);
    std::vector<double> random(300), rising(300), falling(300), ties(300), mostlyRising(300);
    for (size_t i = 0; i < 300; ++i) {
        random[i] = any(rng);
        rising[i] = static_cast<double>(i);
        falling[i] = static_cast<double>(300 - i);
        // Gives 100 entries for each of the times 0, 1 and 2, so within a time only the sequence
        // number decides.
        ties[i] = static_cast<double>(i % 3);
        // Every 17th entry gets a random time, so a mostly sorted input is broken by entries that
        // may belong earlier.
        mostlyRising[i] = i % 17 == 0 ? any(rng) : static_cast<double>(i) * 0.1;
    }
    for (int popsEvery : {0, 1, 2, 5}) {
        SCOPED_TRACE(popsEvery);
        CheckAgainstReference(random, popsEvery);
        CheckAgainstReference(rising, popsEvery);
        CheckAgainstReference(falling, popsEvery);
        CheckAgainstReference(ties, popsEvery);
        CheckAgainstReference(mostlyRising, popsEvery);
    }
}

TEST(RoutineTimerQueueTest, ClearEmptiesBothParts)
{
    RoutineTimerQueue queue;
    // The first entry starts the run and the second goes to the heap, so Clear has something to
    // remove from both.
    queue.Push({2.0, 0, 0, 1});
    queue.Push({1.0, 1, 1, 1}); // earlier than the run's last: goes to the heap
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.Front().at, 1.0);
    queue.Clear();
    EXPECT_TRUE(queue.empty());
}

} // namespace
