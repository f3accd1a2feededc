/*
 * Checks the order in which an event calls its handlers and what happens when handlers add, remove
 * or invoke during a call.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Engine::Event;

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderUntilRemoved)
{
    Event<int> changed;
    std::vector<std::pair<char, int>> calls;
    // The returned id is the key for removing this handler later.
    const int32_t a = changed.Add([&](int v) { calls.emplace_back('a', v); });
    changed.Add([&](int v) { calls.emplace_back('b', v); });
    changed.Invoke(1);
    changed.Remove(a);
    changed.Remove(12345); // unknown ids are ignored
    changed.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'b', 2}}));
    EXPECT_EQ(changed.size(), 1u);
    changed.Clear();
    changed.Invoke(3);
    EXPECT_EQ(calls.size(), 3u);
}

// The outer round calls "first" and "third". The nested round calls both again, then the handler
// added before it began. Handlers added during a round wait for a later one, so the outer round
// ends without them.
TEST(EventTest, HandlersMayChangeTheEventWhileItRuns)
{
    Event<> fired;
    std::vector<std::string> calls;
    int32_t second = 0;
    fired.Add([&] {
        calls.push_back("first");
        fired.Remove(second); // not called in this round
        fired.Add([&] { calls.push_back("added"); }); // called from the next round on
    });
    second = fired.Add([&] { calls.push_back("second"); });
    fired.Add([&] {
        calls.push_back("third");
        // Ends the recursion: the size is 2 in the outer round and 4 in the nested one.
        if (calls.size() < 4)
            fired.Invoke(); // a nested round sees the same rules
    });
    fired.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "first", "third", "added"}));
}

} // namespace
