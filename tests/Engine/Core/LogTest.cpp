/*
 * Checks what log subscribers receive, which message types carry a stack trace, and that a
 * subscriber may unsubscribe or log during its own call.
 */
#include "support/EngineTest.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Received {
    std::string message;
    std::string stackTrace;
    LogType type;
};

using LogTest = Testing::EngineTest;

TEST_F(LogTest, SubscribersReceiveMessageStackTraceAndType)
{
    std::vector<Received> got;
    const int32_t id = Log::Subscribe([&](const std::string& m, const std::string& st, LogType t) {
        got.push_back({m, st, t});
    });
    GameObject* context = GameObject::Create("Ctx");
    Log::Message("hello");
    // The context object does not alter the text: subscribers get "careful" unchanged.
    Log::Warning("careful", context);
    Log::Error("broken");
    Log::Exception("thrown");
    Log::Write(LogType::Assert, "asserted");
    Log::Unsubscribe(id);
    Log::Message("not seen");

    // Must end the test on a mismatch, since the loop below uses got's size to index the five
    // expected rows.
    ASSERT_EQ(got.size(), 5u);
    // Error, Exception and Assert come with a stack trace; Log and Warning come with an empty one.
    const struct {
        const char* message;
        LogType type;
        bool hasStack;
    } expected[] = {
        {"hello", LogType::Log, false},       {"careful", LogType::Warning, false}, {"broken", LogType::Error, true},
        {"thrown", LogType::Exception, true}, {"asserted", LogType::Assert, true},
    };
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].message);
        EXPECT_EQ(got[i].type, expected[i].type) << expected[i].message;
        EXPECT_EQ(!got[i].stackTrace.empty(), expected[i].hasStack) << expected[i].message;
    }
}

// Nested messages are delivered at once. While "outer" is still with the first subscriber, "inner"
// goes out and reaches the second, which gets "outer" only afterwards.
TEST_F(LogTest, SubscriberMayUnsubscribeAndLogFromInsideItsCall)
{
    std::vector<std::string> first, second;
    int32_t firstId = 0;
    // Captures firstId by reference because the id is assigned after the lambda has been created;
    // a copy would hold 0.
    firstId = Log::Subscribe([&](const std::string& m, const std::string&, LogType) {
        first.push_back(m);
        // Comes before the nested message, so "inner" no longer reaches this subscriber and
        // `first` holds just "outer".
        Log::Unsubscribe(firstId);
        if (m == "outer")
            Log::Message("inner");
    });
    const int32_t secondId =
        Log::Subscribe([&](const std::string& m, const std::string&, LogType) { second.push_back(m); });
    Log::Message("outer");
    Log::Message("later");
    Log::Unsubscribe(secondId);
    EXPECT_EQ(first, (std::vector<std::string>{"outer"}));
    EXPECT_EQ(second, (std::vector<std::string>{"inner", "outer", "later"}));
}

TEST_F(LogTest, TypeNamesAreTheUsualOnes)
{
    // Compares the characters, since comparing C strings with EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(Log::TypeName(LogType::Log), "Log");
    EXPECT_STREQ(Log::TypeName(LogType::Warning), "Warning");
    EXPECT_STREQ(Log::TypeName(LogType::Error), "Error");
    EXPECT_STREQ(Log::TypeName(LogType::Exception), "Exception");
    EXPECT_STREQ(Log::TypeName(LogType::Assert), "Assert");
}

} // namespace
