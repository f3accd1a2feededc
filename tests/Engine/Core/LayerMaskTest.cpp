/*
 * Checks the two-way mapping between layer names and numbers, the rules for naming layers, and the
 * masks built from names.
 */
#include "support/EngineTest.h"

#include "Engine/Core/LayerMask.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

using LayerMaskTest = Testing::EngineTest;

TEST_F(LayerMaskTest, BuiltInLayersHaveTheirUsualNumbers)
{
    struct Case {
        const char* name;
        int32_t layer;
    };
    // Lookup is case-sensitive: "Default" is layer 0, while "default" is unknown and gives -1.
    const Case cases[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"default", -1},
        {"", -1},       {"Nothing", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        // Unknown names have no number to map back, so the reverse check is left out for them.
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, UserLayersCanBeNamedButBuiltInOnesCannot)
{
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Pickups"));
    EXPECT_TRUE(LayerMask::SetLayerName(31, "Last"));
    // Layer 3 lies among the low numbers but is not built in, so it accepts a name.
    EXPECT_TRUE(LayerMask::SetLayerName(3, "Third"));
    EXPECT_EQ(LayerMask::NameToLayer("Pickups"), 8);
    EXPECT_EQ(LayerMask::LayerToName(31), "Last");

    // The four refusals are two built-in layers, one number past 31 and one name already in use;
    // each logs an error, hence the count of 4.
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(5, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(9, "Pickups")); // names are unique
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(log().Count(LogType::Error), 4);

    EXPECT_TRUE(LayerMask::SetLayerName(8, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Pickups"), -1);
}

TEST_F(LayerMaskTest, GetMaskSetsOneBitPerKnownName)
{
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
    EXPECT_EQ(LayerMask::GetMask({"Water", "UI"}), (1 << 4) | (1 << 5));
    // An unknown name adds no bit and a repeated one sets the same bit again, so the result is 32.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Unknown", "UI"}), 1 << 5);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    const LayerMask mask{LayerMask::GetMask({"Top", "Ignore Raycast"})};
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_TRUE(mask.Contains(2));
    EXPECT_FALSE(mask.Contains(0));
    // 40 is past bit 31; the expected answer is a plain false.
    EXPECT_FALSE(mask.Contains(40));
}

} // namespace
