/*
 * Checks both builds of ENGINE_ASSERT: enabled, a false condition ends the process with a message
 * and a true one is evaluated exactly once; disabled, the condition is not evaluated at all.
 */
#include "Engine/Core/Assert.h"

#include <gtest/gtest.h>

namespace {

#if !defined(NDEBUG) || defined(ENGINE_ENABLE_ASSERTS)

TEST(AssertDeathTest, ABrokenInvariantStopsWithItsConditionReasonFileAndLine)
{
    // The threadsafe style runs the death test in a freshly started copy of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int count = -1;
    EXPECT_DEATH(ENGINE_ASSERT(count >= 0, "counts never go below zero"),
                 "AssertTest\\.cpp:[0-9]+: assertion failed: count >= 0 \\(counts never go below zero\\)");
}

TEST(AssertTest, AHoldingInvariantEvaluatesItsConditionOnceAndGoesOn)
{
    int evaluated = 0;
    ENGINE_ASSERT(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}

#else

TEST(AssertTest, ReleaseBuildsDoNotEvaluateTheCondition)
{
    int evaluated = 0;
    ENGINE_ASSERT(++evaluated == 1, "compiled out");
    ENGINE_ASSERT(false, "compiled out");
    EXPECT_EQ(evaluated, 0);
}

#endif

} // namespace
