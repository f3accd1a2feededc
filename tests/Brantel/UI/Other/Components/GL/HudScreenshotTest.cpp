// The heads-up display fixture as a player sees it. Needs a display: run under a virtual one,
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/debug/tests/test_Brantel_UI_Other_Components_GL
// Without one the test is skipped. With HUD_SCREENSHOTS set to a folder, the picture is kept there.
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Text.h"

#include "support/WindowedTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using Brantel::GameStructure::GameManager;
using Engine::Color;
using Engine::GameObject;
using Engine::Texture2D;

namespace {

class HudScreenshotTest : public Testing::WindowedTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Application::SetSystemLanguage("English");
        Engine::Resources::SetRoots(
            {Testing::FixturePath("displays"), std::string(COLOURTOY_SOURCE_DIR) + "/Brantel/Resources"});
    }

    /// Brightest channel maximum over a rectangle: high where light strokes (text) are drawn.
    static float Brightest(const Texture2D& shot, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        float best = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) {
                const Color c = shot.GetPixel(x, y);
                best = std::max(best, std::max({c.r, c.g, c.b}));
            }
        return best;
    }
};

} // namespace

TEST_F(HudScreenshotTest, TheHudAfterACoinsIncrease)
{
    if (!OpenWindow("HUD screenshot", 800, 600))
        GTEST_SKIP() << skipReason;
    Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
    ASSERT_TRUE(runtime().LoadSceneNow("Hud")) << log().Dump();
    // After the load, which replaces whatever the scene held.
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::Camera::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.08f, 0.1f, 0.16f));
    Step();
    auto* player = GameManager::Instance()->Player();
    player->AddCoins(125);
    player->SetScore(4200);
    player->SetLives(3);
    player->SetHealth(0.75f);
    Step(30); // through the whole coins effect

    const std::string path = dataDir() + "/hud.png";
    ASSERT_TRUE(Engine::Screenshot(path)) << log().Dump();
    if (const char* keep = std::getenv("HUD_SCREENSHOTS"))
        Testing::WriteFile(std::string(keep) + "/hud.png", Testing::ReadFile(path));
    auto shot = Texture2D::LoadPng(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(GameObject::Find("Coins")->GetComponent<Engine::Text>()->text(), "Coins: 125");

    // Canvas units are 2 pixels at 800 x 600; rows count from the bottom of the picture.
    EXPECT_GT(Brightest(*shot, 20, 600 - 80, 380, 600 - 20), 0.7f) << "the coins, top left";
    EXPECT_GT(Brightest(*shot, 560, 600 - 80, 780, 600 - 20), 0.7f) << "the score, top right";
    EXPECT_GT(Brightest(*shot, 100, 20, 700, 80), 0.7f) << "the level info, bottom centre";
    EXPECT_LT(Brightest(*shot, 300, 250, 500, 350), 0.3f) << "the empty middle";
}
