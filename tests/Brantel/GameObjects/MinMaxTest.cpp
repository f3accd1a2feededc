/*
 * Checks the integer and float ranges: both ends belong to the range in queries and in random
 * draws, and both types can be read from JSON by field name. The random tests draw often enough
 * that a missing value or a never-reached end would show.
 */
#include "Brantel/GameObjects/MinMax.h"
#include "Brantel/GameObjects/MinMaxf.h"
#include "Engine/Reflection/FieldCodec.h"
#include "Engine/Reflection/ReadContext.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <climits>
#include <set>

using Brantel::GameObjects::MinMax;
using Brantel::GameObjects::MinMaxf;

TEST(MinMaxTest, RangeQueriesIncludeBothEnds)
{
    const MinMax r{3, 5};
    EXPECT_EQ(r.Difference(), 2);
    struct Case {
        MinMax other;
        bool overlaps;
    };
    // Against 3..5: {5, 9} and {0, 3} share a single end value and overlap, {6, 9} and {0, 2} miss
    // by one, {0, 10} encloses the range and {4, 4} lies inside it.
    const Case cases[] = {
        {{5, 9}, true}, {{6, 9}, false}, {{0, 10}, true}, {{0, 3}, true}, {{0, 2}, false}, {{4, 4}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.Min << ".." << c.other.Max;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << "symmetric for " << c.other.Min << ".." << c.other.Max;
    }
    EXPECT_TRUE(r.IsWithinRange(3));
    EXPECT_TRUE(r.IsWithinRange(5));
    EXPECT_FALSE(r.IsWithinRange(6));
    EXPECT_FALSE(r.IsWithinRange(2));
    EXPECT_EQ(MinMax{}, (MinMax{0, 0}));
}

TEST(MinMaxTest, FloatRangeQueriesIncludeBothEnds)
{
    const MinMaxf r{0.5f, 1.5f};
    EXPECT_FLOAT_EQ(r.Difference(), 1.0f);
    EXPECT_TRUE(r.IsWithinRange(1.5f));
    EXPECT_FALSE(r.IsWithinRange(1.51f));
    EXPECT_TRUE(r.Overlaps({1.5f, 3.0f}));
    EXPECT_FALSE(r.Overlaps({1.6f, 3.0f}));
    EXPECT_TRUE(r.Overlaps({0.0f, 9.0f}));
}

class MinMaxRandomTest : public Testing::EngineTest {};

TEST_F(MinMaxRandomTest, IntRandomValueDrawsEveryValueOfTheClosedRange)
{
    // A set of floats because the integer range also returns its draw as a float.
    std::set<float> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(MinMax{3, 5}.RandomValue());
    EXPECT_EQ(seen, (std::set<float>{3, 4, 5}));

    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(MinMax({4, 4}).RandomValue(), 4.0f);

    // The top of the int range must not overflow when the upper end is made exclusive.
    const MinMax top{INT_MAX - 1, INT_MAX};
    // As floats both values round to 2147483648, so the draws can't be told apart; a wrapped,
    // negative result would still fail.
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(top.RandomValue(), static_cast<float>(INT_MAX - 1));
}

TEST_F(MinMaxRandomTest, FloatRandomValueStaysInTheClosedRange)
{
    const MinMaxf r{-2.0f, 3.0f};
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 500; ++i) {
        const float v = r.RandomValue();
        EXPECT_TRUE(r.IsWithinRange(v)) << v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Each outer half unit is a tenth of the range, so 500 draws practically cannot miss it.
    EXPECT_LT(lo, -1.5f);
    EXPECT_GT(hi, 2.5f);
}

TEST_F(MinMaxRandomTest, RangesReadFromFilesByFieldName)
{
    Engine::ReadContext ctx("ranges.json", Engine::TypeRegistry::Current());
    std::vector<MinMax> worlds;
    ASSERT_TRUE(Engine::FieldCodec<std::vector<MinMax>>::Read(
        Engine::Json::parse(R"([{"Min": 1, "Max": 10}, {"Min": 11, "Max": 20}])"), worlds, ctx));
    EXPECT_EQ(worlds, (std::vector<MinMax>{{1, 10}, {11, 20}}));
    MinMaxf pitch;
    ASSERT_TRUE(Engine::FieldCodec<MinMaxf>::Read(Engine::Json::parse(R"({"Min": 0.5, "Max": 1.5})"), pitch, ctx));
    EXPECT_EQ(pitch, (MinMaxf{0.5f, 1.5f}));
}
