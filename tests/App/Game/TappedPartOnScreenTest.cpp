/*
 * Takes two screenshots of the game in its window, one untouched and one after a scripted tap on
 * the cabin, and compares single pixels. The points come from the camera of the same scene loaded
 * in the test process, so they fit the pictures only at the size checked here. The test is skipped
 * where no window can be opened.
 */
#include "GameRun.h"

#include "../AppTest.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Rendering/Texture2D.h"

#include <cstdlib>

using namespace Engine;

namespace {

// The game in its window: a tap on the car's cabin shows on screen as the cabin's new finish.
class TappedPartOnScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        // Comes before the skip, because googletest still calls TearDown after a skipped SetUp.
        AppTest::SetUp();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
    }
    // Runs the car scene for 45 frames (0.75 s) and loads the picture it saved. An empty `script`
    // means a run without input. Null is returned when the window could not be opened, so that the
    // caller can skip.
    std::unique_ptr<Texture2D> Shot(const std::string& name, const std::string& script)
    {
        const std::string png = out.path() + "/" + name + ".png";
        std::vector<std::string> args = {"--scene",      "Car", "--frames",   "45",
                                         "--screenshot", png,   "--data-dir", out.path() + "/data"};
        if (!script.empty()) {
            args.push_back("--input");
            args.push_back(script);
        }
        // The sound and window system libraries keep a buffer to the end of the process, which
        // the leak checker of sanitizer builds would report as the game's.
        const std::string suppressions = out.path() + "/leaks.supp";
        Testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
        const GameRun::Result r =
            GameRun::Run(args, /*keepDisplay=*/true, {"LSAN_OPTIONS=suppressions=" + suppressions});
        if (r.status != 0 && r.output.find("could not be opened") != std::string::npos)
            return nullptr;
        EXPECT_EQ(r.status, 0) << r.output;
        return Texture2D::LoadPng(png);
    }
    Testing::TempDir out;
};

// Grey to white: the strongest and weakest channels differ by less than 0.06. For example, (0.80,
// 0.82, 0.84) passes with 0.04, while (0.70, 0.75, 0.80) fails with 0.10.
bool Neutral(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.06f; }

TEST_F(TappedPartOnScreenTest, TheCabinChangesFromGlassToSnow)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Car")) << log().Dump();
    Step();
    GameObject* cabin = GameObject::Find("Car/Cabin");
    ASSERT_NE(cabin, nullptr);
    const Vector3 p = Camera::main()->WorldToScreenPoint(cabin->transform()->position() + Vector3(0.3f, 0, -0.5f));
    const Vector2 at(std::round(p.x), std::round(p.y));
    // Makes sure the offset point really lands on the cabin, as both the tap and the colour check
    // use it.
    ASSERT_EQ(PointerEvents::PickObject(at), cabin);
    const std::string script = out.path() + "/tap.json";
    Testing::WriteFile(script,
                       nlohmann::json::array({{{"time", 0.3}, {"type", "tap"}, {"x", at.x}, {"y", at.y}}}).dump());

    // The untouched picture comes first: both runs share a data folder, and the game remembers
    // paintings, so a tap made earlier could already show in it.
    const std::unique_ptr<Texture2D> before = Shot("before", "");
    if (!before)
        GTEST_SKIP() << "no window or GL context";
    // The window has opened once by now, so a missing picture here is a failure and no longer a
    // reason to skip.
    const std::unique_ptr<Texture2D> after = Shot("after", script);
    ASSERT_TRUE(after);
    // The pixel positions were worked out for a 1280x720 screen and would point elsewhere in a
    // picture of another size.
    ASSERT_EQ(before->width(), 1280);
    ASSERT_EQ(before->height(), 720);

    const Color was = before->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    const Color now = after->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    EXPECT_GT(was.b - was.r, 0.1f) << "glass is light blue: " << was.r << " " << was.g << " " << was.b;
    EXPECT_TRUE(Neutral(now)) << "snow is white, shaded grey: " << now.r << " " << now.g << " " << now.b;
    EXPECT_GT(now.r, 0.5f);

    // Nothing else was tapped: a point on the red body looks the same in both.
    const Vector3 b = Camera::main()->WorldToScreenPoint(GameObject::Find("Car")->transform()->position() +
                                                         Vector3(-0.4f, -0.1f, -0.8f));
    const Color bodyBefore = before->GetPixel(static_cast<int32_t>(b.x), static_cast<int32_t>(b.y));
    const Color bodyAfter = after->GetPixel(static_cast<int32_t>(b.x), static_cast<int32_t>(b.y));
    EXPECT_NEAR(bodyBefore.r, bodyAfter.r, 0.02f);
    EXPECT_GT(bodyAfter.r, bodyAfter.b + 0.3f) << "the body stays red";
}

} // namespace
