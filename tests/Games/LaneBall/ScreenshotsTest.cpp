/*
 * Runs the game as a separate process for a given number of frames, lets it save a PNG, and judges
 * the picture by how many pixels of a region come close to an expected colour. Shot() makes the
 * picture and Share() measures it. The tests compare shares with loose limits instead of comparing
 * whole images, and they are skipped where no display or window is to be had.
 */
#include "LaneBallRun.h"

#include "Engine/Rendering/Texture2D.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

// The game's screens drawn by the program itself in a window, checked for what each must show.

namespace {

using Engine::Color;
using Engine::Texture2D;

// The tests fill this by position, so the order left, top, right, bottom matters.
struct Region {
    float left, top, right, bottom; // fractions of the screen, from the top left
};

class ScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Either variable is enough. A skip raised in SetUp also keeps the test's body from
        // running.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
    }
    // Returns null only when the window could not be opened or the PNG could not be loaded as a
    // picture; the callers turn null into a skip.
    std::unique_ptr<Texture2D> Shot(const std::string& name, std::vector<std::string> args)
    {
        const std::string png = out.path() + "/" + name + ".png";
        // Each shot gets a data folder of its own inside the test's temporary folder, so saved
        // state from another run cannot change the picture.
        args.insert(args.end(), {"--screenshot", png, "--data-dir", out.path() + "/data-" + name});
        const LaneBallRun::Result r = LaneBallRun::RunWindowed(args);
        if (r.status != 0 && r.output.find("could not be opened") != std::string::npos)
            return nullptr;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return one.
        EXPECT_EQ(r.status, 0) << r.output;
        return Texture2D::LoadPng(png);
    }
    /// Share of a region's pixels within `tolerance` of `colour` in each channel.
    static float Share(const Texture2D& shot, Region region, Color colour, float tolerance = 0.08f)
    {
        const int w = shot.width(), h = shot.height();
        int near = 0, all = 0;
        // Bounds are cut down to whole pixels and the end is left out. On a picture 1280 high,
        // 0.25 to 0.28 covers rows 320 to 357.
        for (int y = static_cast<int>(region.top * h); y < static_cast<int>(region.bottom * h); ++y)
            for (int x = static_cast<int>(region.left * w); x < static_cast<int>(region.right * w); ++x) {
                // Regions count rows from the top and GetPixel from the bottom, so y = 0 reads row
                // h - 1.
                const Color c = shot.GetPixel(x, h - 1 - y);
                ++all;
                near += std::fabs(c.r - colour.r) <= tolerance && std::fabs(c.g - colour.g) <= tolerance &&
                        std::fabs(c.b - colour.b) <= tolerance;
            }
        // A region too small to hold a pixel gives 0 instead of dividing by zero.
        return all ? static_cast<float>(near) / static_cast<float>(all) : 0;
    }
    Testing::TempDir out;
};

const Color kSky(0.557f, 0.773f, 1.0f, 1);
const Color kLane(0.227f, 0.290f, 0.420f, 1);
const Color kWhite(1, 1, 1, 1);
const Color kCoinText(1.0f, 0.847f, 0.302f, 1);
const Color kPanel(0.976f, 0.98f, 0.992f, 1);
// The level's sky, from the top of the screen to the bottom.
const Color kSkyTop(0.290f, 0.498f, 0.839f, 1);
const Color kSkyBottom(0.812f, 0.910f, 1.0f, 1);

// Blends the two sky colours linearly, channel by channel, with 0 at the top and 1 at the bottom.
// At 0.265 red is 0.290 + 0.522 * 0.265, about 0.428.
Color SkyAt(float fromTop)
{
    return Color(kSkyTop.r + (kSkyBottom.r - kSkyTop.r) * fromTop, kSkyTop.g + (kSkyBottom.g - kSkyTop.g) * fromTop,
                 kSkyTop.b + (kSkyBottom.b - kSkyTop.b) * fromTop, 1);
}

TEST_F(ScreenshotsTest, TheMenuShowsTheTitleOverTheSkyAndTheLane)
{
    const auto shot = Shot("menu", {"--scene", "Menu", "--frames", "20"});
    if (!shot)
        GTEST_SKIP() << "no window";
    EXPECT_GT(Share(*shot, {0.3f, 0.05f, 0.7f, 0.2f}, kWhite, 0.1f), 0.05f) << "the title";
    EXPECT_GT(Share(*shot, {0.8f, 0.25f, 1.0f, 0.4f}, kSky), 0.8f) << "the sky at the side";
    EXPECT_GT(Share(*shot, {0.45f, 0.85f, 0.55f, 1.0f}, kLane, 0.12f), 0.3f) << "the lane under the ball";
}

TEST_F(ScreenshotsTest, ALevelInPlayShowsTheLaneTheBallAndTheCounters)
{
    const auto shot = Shot("level", {"--scene", "Level1", "--frames", "90"});
    if (!shot)
        GTEST_SKIP() << "no window";
    EXPECT_GT(Share(*shot, {0.0f, 0.0f, 0.2f, 0.08f}, kCoinText, 0.12f), 0.02f) << "the coin counter, top left";
    EXPECT_GT(Share(*shot, {0.3f, 0.85f, 0.7f, 1.0f}, kLane, 0.12f), 0.3f) << "the lane ahead of the camera";
    EXPECT_GT(Share(*shot, {0.44f, 0.55f, 0.56f, 0.8f}, Color(0.9f, 0.9f, 0.92f, 1), 0.15f), 0.05f) << "the ball";
    // SkyAt takes the middle of the region, 0.265 between 0.25 and 0.28. Red shifts by only about
    // 0.008 from there to either edge, far inside the tolerance of 0.05.
    EXPECT_GT(Share(*shot, {0.9f, 0.25f, 0.95f, 0.28f}, SkyAt(0.265f), 0.05f), 0.8f) << "the sky, high up";
    // Red is about 0.559 here against 0.428 higher up. That gap is more than twice the tolerance,
    // so a sky of one flat colour cannot pass both checks.
    EXPECT_GT(Share(*shot, {0.9f, 0.5f, 0.95f, 0.53f}, SkyAt(0.515f), 0.05f), 0.8f) << "the sky, lighter lower down";
}

TEST_F(ScreenshotsTest, TheGameOverWindowShowsOverTheLostLevel)
{
    // The arguments carry no input, so the level has to be lost by itself, with the window up,
    // before frame 700.
    const auto shot = Shot("gameover", {"--scene", "Level1", "--frames", "700"});
    if (!shot)
        GTEST_SKIP() << "no window";
    EXPECT_GT(Share(*shot, {0.4f, 0.3f, 0.6f, 0.7f}, kPanel, 0.05f), 0.3f) << "the window's panel";
    // The same region must be more than 0.8 sky in the level test; here less than 0.2 may still
    // match.
    EXPECT_LT(Share(*shot, {0.9f, 0.25f, 0.95f, 0.28f}, SkyAt(0.265f), 0.05f), 0.2f) << "the backdrop dims the sky";
}

} // namespace
