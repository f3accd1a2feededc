// The level menu fixture as a player sees it. Needs a display: run under a virtual one,
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/debug/tests/test_Brantel_GameStructure_GameItems_Components_GL
// Without one the test is skipped. With MENU_SCREENSHOTS set to a folder, the picture is kept there.
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/LevelButtons.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/RectTransform.h"

#include "support/WindowedTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::Components::LevelButton;
using Engine::Color;
using Engine::GameObject;
using Engine::Texture2D;

namespace {

class MenuScreenshotTest : public Testing::WindowedTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Application::SetSystemLanguage("English");
        Engine::Resources::SetRoots({Testing::FixturePath("items/menu"), Brantel::FrameworkResourcesRoot()});
    }

    /// The screen rectangle of level `number`'s part `name` (pixels, rows from the bottom).
    struct Box {
        int32_t x0, y0, x1, y1;
    };
    static Box BoxOf(int32_t number, const std::string& name)
    {
        GameObject* grid = GameObject::Find("LevelGrid");
        for (const auto& child : grid->children()) {
            auto* button = child->GetComponent<LevelButton>();
            if (!button || !button->GetGameItem() || button->GetGameItem()->Number() != number)
                continue;
            GameObject* part = Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(child.get(), name, true);
            const auto corners = part->GetComponent<Engine::RectTransform>()->GetWorldCorners();
            return {static_cast<int32_t>(corners[0].x) + 2, static_cast<int32_t>(corners[0].y) + 2,
                    static_cast<int32_t>(corners[2].x) - 2, static_cast<int32_t>(corners[2].y) - 2};
        }
        return {0, 0, 0, 0};
    }

    static float MeanBrightness(const Texture2D& shot, const Box& box)
    {
        double sum = 0;
        int32_t count = 0;
        for (int32_t y = box.y0; y < box.y1; ++y)
            for (int32_t x = box.x0; x < box.x1; ++x) {
                const Color c = shot.GetPixel(x, y);
                sum += (c.r + c.g + c.b) / 3;
                ++count;
            }
        return count ? static_cast<float>(sum / count) : -1;
    }
    static float Brightest(const Texture2D& shot, const Box& box)
    {
        float best = 0;
        for (int32_t y = box.y0; y < box.y1; ++y)
            for (int32_t x = box.x0; x < box.x1; ++x) {
                const Color c = shot.GetPixel(x, y);
                best = std::max(best, std::min({c.r, c.g, c.b}));
            }
        return best;
    }
    /// Whether some pixel in the box is clearly green (the price text when the coins suffice).
    static bool HasGreen(const Texture2D& shot, const Box& box)
    {
        for (int32_t y = box.y0; y < box.y1; ++y)
            for (int32_t x = box.x0; x < box.x1; ++x) {
                const Color c = shot.GetPixel(x, y);
                if (c.g > 0.7f && c.r < 0.4f && c.b < 0.4f)
                    return true;
            }
        return false;
    }
};

} // namespace

TEST_F(MenuScreenshotTest, LocksAndPricesAreDrawn)
{
    if (!OpenWindow("Level menu screenshot", 1280, 720))
        GTEST_SKIP() << skipReason;
    Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
    ASSERT_TRUE(runtime().LoadSceneNow("LevelMenu")) << log().Dump();
    Step(2);
    GameManager::Instance()->Player()->SetCoins(20);
    Step(5);

    const std::string path = dataDir() + "/menu.png";
    ASSERT_TRUE(Engine::Screenshot(path)) << log().Dump();
    if (const char* keep = std::getenv("MENU_SCREENSHOTS"))
        Testing::WriteFile(std::string(keep) + "/menu.png", Testing::ReadFile(path));
    auto shot = Texture2D::LoadPng(path);
    ASSERT_NE(shot, nullptr);

    // The unlocked level's card is light; a locked card is shaded, its padlock drawn light on it.
    const float open = MeanBrightness(*shot, BoxOf(1, "Lock"));
    const float locked = MeanBrightness(*shot, BoxOf(3, "Lock"));
    EXPECT_GT(open, 0.8f);
    EXPECT_LT(locked, 0.6f);
    EXPECT_GT(MeanBrightness(*shot, BoxOf(3, "LockIcon")), locked + 0.1f);
    // The price badge is dark; its text is green where 20 coins suffice (level 6) and not where
    // they do not (level 7, 25 coins).
    EXPECT_LT(MeanBrightness(*shot, BoxOf(6, "ValueToUnlock")), 0.45f);
    EXPECT_TRUE(HasGreen(*shot, BoxOf(6, "ValueToUnlockAmount")));
    EXPECT_FALSE(HasGreen(*shot, BoxOf(7, "ValueToUnlockAmount")));
    EXPECT_GT(Brightest(*shot, BoxOf(7, "ValueToUnlockAmount")), 0.8f) << "the price is written in white";
}
