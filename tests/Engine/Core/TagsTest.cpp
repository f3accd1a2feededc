/*
 * Checks that tags keep a fixed built-in list followed by added ones in the order they were added.
 */
#include "support/EngineTest.h"

#include "Engine/Core/Tags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

using TagsTest = Testing::EngineTest;

TEST_F(TagsTest, BuiltInTagsComeFirstThenAddedOnesInOrder)
{
    EXPECT_TRUE(Tags::Exists("Player"));
    EXPECT_TRUE(Tags::Exists("Untagged"));
    EXPECT_FALSE(Tags::Exists("player"));
    EXPECT_TRUE(Tags::Add("Coin"));
    EXPECT_TRUE(Tags::Add("Enemy"));
    // A tag that was added before, a built-in one and an empty name are refused, so the list below
    // holds each tag once.
    EXPECT_FALSE(Tags::Add("Coin"));
    EXPECT_FALSE(Tags::Add("Player"));
    EXPECT_FALSE(Tags::Add(""));
    EXPECT_THAT(Tags::All(), ElementsAre("Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                         "GameController", "Coin", "Enemy"));
}

} // namespace
