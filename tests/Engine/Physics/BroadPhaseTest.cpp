/*
 * Checks the broad phase against a plain comparison of every box with every other. Both results
 * are brought to sets of index pairs with the lower index first, so they can be compared whole.
 * The scenes range from random crowds to hand-placed rows and to input with infinite or undefined
 * coordinates.
 */
#include "Engine/Physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

using Engine::BroadPhase;

namespace {

using Pairs = std::set<std::pair<uint32_t, uint32_t>>;

// The reference answer, built with the broad phase's own Overlaps. The tests therefore show that
// FindPairs neither loses nor invents a pair by that rule; the rule itself is pinned only where a
// count is worked out by hand.
Pairs AllOverlapping(const std::vector<BroadPhase::Box>& boxes)
{
    Pairs pairs;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j)
            if (BroadPhase::Overlaps(boxes[i], boxes[j]))
                pairs.emplace(i, j);
    return pairs;
}

// Every pair once, ordered within itself; a pair reported twice fails.
Pairs Found(BroadPhase& phase, const std::vector<BroadPhase::Box>& boxes)
{
    Pairs pairs;
    phase.FindPairs(boxes, [&](uint32_t i, uint32_t j) {
        EXPECT_NE(i, j);
        // The callback may name a pair in either order. Sorting the two indices makes (3, 1) and
        // (1, 3) the same entry, so a repeat is caught in both forms.
        EXPECT_TRUE(pairs.emplace(std::min(i, j), std::max(i, j)).second) << "pair " << i << "," << j << " twice";
    });
    return pairs;
}

// A size of 0 gives a single point, and equal depths at both corners make the box flat in z.
BroadPhase::Box Square(float x, float y, float size, float z = 0) { return {{x, y, z}, {x + size, y + size, z}}; }

} // namespace

TEST(BroadPhaseTest, FindsExactlyTheOverlappingPairsOfMixedScenes)
{
    struct Scene {
        const char* name;
        float spread, minSize, maxSize;
        bool flat; // all on z = 0, as 2D shapes are
    };
    const Scene scenes[] = {
        {"crowded equal squares", 20, 1, 1, true},
        {"sparse small squares", 500, 0.5f, 1.5f, true},
        {"sizes from tiny to wide", 50, 0.01f, 30, true},
        {"3D boxes, thin in y", 40, 0.5f, 3, false},
    };
    BroadPhase phase; // reused, as the contact layer does step after step
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        // The fixed seed gives the same boxes in each run on a given standard library, so a
        // failure there can be repeated.
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> pos(-scene.spread / 2, scene.spread / 2),
            size(scene.minSize, scene.maxSize);
        std::vector<BroadPhase::Box> boxes;
        for (int i = 0; i < 600; ++i) {
            // In the 3D scene y is squeezed to a twentieth: x and z start between -20 and 20, y
            // between -1 and 1. Overlap in y alone then says little about whether two boxes meet.
            const float x = pos(rng), y = scene.flat ? pos(rng) : pos(rng) * 0.05f, z = scene.flat ? 0 : pos(rng);
            const float sx = size(rng), sy = size(rng), sz = scene.flat ? 0 : size(rng);
            boxes.push_back({{x, y, z}, {x + sx, y + sy, z + sz}});
        }
        const Pairs expected = AllOverlapping(boxes);
        // A scene without overlaps would let an empty answer pass.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Found(phase, boxes), expected);
    }
}

TEST(BroadPhaseTest, EdgesTouchingAcrossCellsAndOneLargeBoxCount)
{
    // Unit squares edge to edge in a row cross many cell borders; a floor under all of them is
    // far larger than a cell and must still meet each.
    std::vector<BroadPhase::Box> boxes;
    for (int i = 0; i < 30; ++i)
        boxes.push_back(Square(static_cast<float>(i), 0, 1));
    // The floor's top is at y = 0, exactly where the squares begin, so it touches all 30 of them.
    // Touching counts as overlap.
    boxes.push_back({{-1, -5, 0}, {31, 0, 0}});
    const Pairs expected = AllOverlapping(boxes);
    // Thirty squares in a row share 29 edges, and the floor adds 30 pairs, 59 in all. This checks
    // the reference against a count made by hand.
    EXPECT_EQ(expected.size(), 29u + 30u);
    BroadPhase phase;
    EXPECT_EQ(Found(phase, boxes), expected);
}

TEST(BroadPhaseTest, DegenerateInputGivesNoFalsePairsAndNoCrash)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<BroadPhase::Box> boxes;
    };
    // At 1e30 a float cannot hold an added 1, so those two squares shrink to the same point. For
    // the undefined coordinates no answer is written down: the broad phase just has to agree with
    // Overlaps.
    const Case cases[] = {
        {"nothing", {}},
        {"one box", {Square(0, 0, 1)}},
        {"points on one spot", {Square(2, 2, 0), Square(2, 2, 0), Square(3, 2, 0)}},
        {"far beyond any cell", {Square(1e30f, 1e30f, 1), Square(1e30f, 1e30f, 1), Square(0, 0, 1)}},
        {"not a number and infinite", {{{nan, 0, 0}, {nan, 1, 0}}, {{-inf, 0, 0}, {inf, 1, 0}}, Square(0, 0, 1)}},
    };
    // One instance serves all cases, so anything left over from one would show up in the next.
    BroadPhase phase;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(phase, c.boxes), AllOverlapping(c.boxes));
    }
}
