// The on-screen log and the test buttons as a developer sees them. Needs a display: run under a
// virtual one,
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/debug/tests/test_Brantel_Debugging_Components_GL
// Without one the test is skipped. With DIAGNOSTICS_SCREENSHOTS set to a folder, the picture is
// kept there.
#include "Brantel/BrantelTypes.h"
#include "Brantel/Debugging/Components/DummyGameLoop.h"
#include "Brantel/Debugging/Components/LogToScreen.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"

#include "support/WindowedTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using Brantel::Debugging::Components::DummyGameLoop;
using Brantel::Debugging::Components::LogToScreen;
using Engine::Color;
using Engine::GameObject;
using Engine::Texture2D;

namespace {

// Draws the panel and the buttons in a real window, saves the picture and measures rectangles of
// it. The two helpers turn a rectangle into one number, so the test compares against loose bounds
// and does not depend on exact glyphs or smoothing.
class DiagnosticsScreenshotTest : public Testing::WindowedTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Application::SetDebugBuild(true);
        // The fixture folder supplies the scene and the second root the framework's own resources,
        // taken from the source tree.
        Engine::Resources::SetRoots(
            {Testing::FixturePath("ads"), std::string(COLOURTOY_SOURCE_DIR) + "/Brantel/Resources"});
    }

    /// Brightest channel maximum over a rectangle given from the top-left of the picture.
    static float Brightest(const Texture2D& shot, int32_t x0, int32_t top0, int32_t x1, int32_t top1)
    {
        float best = 0;
        for (int32_t top = top0; top < top1; ++top)
            for (int32_t x = x0; x < x1; ++x) {
                // GetPixel counts rows from the bottom, so the row is turned over: in a picture
                // 600 high, top row 0 is y = 599.
                const Color c = shot.GetPixel(x, shot.height() - 1 - top);
                // Takes the strongest of the three channels, so text in a pure colour counts as
                // bright too.
                best = std::max(best, std::max({c.r, c.g, c.b}));
            }
        return best;
    }

    /// How far the mean colour of a rectangle (from the top-left) is from the background.
    static float DifferenceFromBackground(const Texture2D& shot, int32_t x0, int32_t top0, int32_t x1, int32_t top1)
    {
        // Must equal the colour that the test gives the camera. If the two drift apart, the empty
        // middle no longer measures close to 0.
        const Color background(0.08f, 0.1f, 0.16f);
        float sum = 0;
        int32_t count = 0;
        for (int32_t top = top0; top < top1; ++top)
            for (int32_t x = x0; x < x1; ++x, ++count) {
                const Color c = shot.GetPixel(x, shot.height() - 1 - top);
                // Differences are made positive for each pixel before they are averaged, so
                // lighter and darker pixels cannot cancel out. The three channels are added, so a
                // shift of 0.1 in each gives 0.3.
                sum += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b);
            }
        // The rectangle must not be empty, as the count would then be 0 and the result not a
        // number.
        return sum / static_cast<float>(count);
    }
};

} // namespace

TEST_F(DiagnosticsScreenshotTest, TheLogPanelAndTheTestButtons)
{
    if (!OpenWindow("Diagnostics screenshot", 800, 600))
        GTEST_SKIP() << skipReason;
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::Camera::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.08f, 0.1f, 0.16f));
    GameObject* diagnostics = GameObject::Find("Diagnostics");
    // The bottom right corner keeps the two buttons clear of the panel's "Hide" button near the
    // top right.
    diagnostics->GetComponent<DummyGameLoop>()->Placement = DummyGameLoop::PlacementType::BottomRight;
    auto* screen = diagnostics->GetComponent<LogToScreen>();
    // The panel starts hidden, so it has to be opened for its text to be in the picture.
    screen->SetHidden(false);
    Engine::Log::Message("Level 1 started");
    Engine::Log::Warning("Colour 62 is not in the palette");
    Engine::Log::Error("Could not load the car's wheels");
    Step(5);

    const std::string path = dataDir() + "/diagnostics.png";
    ASSERT_TRUE(Engine::Screenshot(path)) << log().Dump();
    // Copied before the measurements, so the picture is kept even when one of them fails.
    if (const char* keep = std::getenv("DIAGNOSTICS_SCREENSHOTS"))
        Testing::WriteFile(std::string(keep) + "/diagnostics.png", Testing::ReadFile(path));
    auto shot = Texture2D::LoadPng(path);
    ASSERT_NE(shot, nullptr);
    // The rectangles below are fixed for a window of 800 by 600, so another width would make them
    // meaningless.
    ASSERT_EQ(shot->width(), 800);

    // 266 is a third of the width, the part of the window that the panel's text takes up.
    EXPECT_GT(Brightest(*shot, 0, 0, 266, 60), 0.7f) << "the log's lines, top left";
    EXPECT_GT(DifferenceFromBackground(*shot, 0, 100, 260, 590), 0.05f) << "the text area down the left third";
    EXPECT_GT(DifferenceFromBackground(*shot, 702, 12, 778, 28), 0.1f) << "\"Hide\" near the top right";
    // The button starts at 800 - 85 = 715 and 600 - 35 = 565; the rectangle begins 2 pixels inside
    // that corner.
    EXPECT_GT(DifferenceFromBackground(*shot, 717, 567, 790, 590), 0.1f) << "\"Win\" at the bottom right";
    // The same rectangle moved up by 35, the distance between the two buttons.
    EXPECT_GT(DifferenceFromBackground(*shot, 717, 532, 790, 555), 0.1f) << "\"Lose\" above it";
    // Nothing may be drawn here, so the bound is far tighter than the others and also catches a
    // background that was not cleared to the expected colour.
    EXPECT_LT(DifferenceFromBackground(*shot, 350, 200, 650, 450), 0.01f) << "the empty middle";
}
