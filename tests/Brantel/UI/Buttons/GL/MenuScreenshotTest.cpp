// The menu of tests/fixtures/buttons as a player sees it: the gradient title, and the labels
// in two languages. Needs a display: run under a virtual one,
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/debug/tests/test_Brantel_UI_Buttons_GL
// Without one the test is skipped. With MENU_SCREENSHOTS set to a folder, the pictures are kept there.
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include "support/WindowedTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>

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
        Engine::Resources::SetRoots({Testing::FixturePath("buttons"), Brantel::FrameworkResourcesRoot()});
    }

    std::unique_ptr<Texture2D> Shot(const std::string& name)
    {
        const std::string path = dataDir() + "/" + name;
        if (!Engine::Screenshot(path))
            return nullptr;
        if (const char* keep = std::getenv("MENU_SCREENSHOTS"))
            Testing::WriteFile(std::string(keep) + "/" + name, Testing::ReadFile(path));
        return Texture2D::LoadPng(path);
    }

    /// The on-screen rectangle of a named object, in picture rows counted from the bottom.
    static Engine::Rect ScreenRect(const std::string& name)
    {
        return Engine::RectTransform::Of(GameObject::Find(name)->transform())->worldRect();
    }

    /// Average colour of the bright (drawn text) pixels in a band of a rectangle's rows.
    static Color TextColourIn(const Texture2D& shot, const Engine::Rect& r, float fromRow, float toRow)
    {
        float sum[3] = {0, 0, 0};
        int n = 0;
        for (int32_t y = static_cast<int32_t>(fromRow); y < static_cast<int32_t>(toRow); ++y)
            for (int32_t x = static_cast<int32_t>(r.x); x < static_cast<int32_t>(r.x + r.width); ++x) {
                const Color c = shot.GetPixel(x, y);
                if (std::max({c.r, c.g, c.b}) < 0.6f)
                    continue; // the dark background
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                ++n;
            }
        return n ? Color(sum[0] / n, sum[1] / n, sum[2] / n, static_cast<float>(n)) : Color(0, 0, 0, 0);
    }

    /// Whether a rectangle holds drawn text (bright pixels on a button face).
    static int BrightPixels(const Texture2D& shot, const Engine::Rect& r)
    {
        int n = 0;
        for (int32_t y = static_cast<int32_t>(r.y); y < static_cast<int32_t>(r.y + r.height); ++y)
            for (int32_t x = static_cast<int32_t>(r.x); x < static_cast<int32_t>(r.x + r.width); ++x) {
                const Color c = shot.GetPixel(x, y);
                n += std::min({c.r, c.g, c.b}) > 0.85f ? 1 : 0;
            }
        return n;
    }
};

} // namespace

TEST_F(MenuScreenshotTest, TheGradientTitleAndTheMenuInTwoLanguages)
{
    if (!OpenWindow("Menu screenshot", 1280, 720))
        GTEST_SKIP() << skipReason;
    ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
    Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
    Step(2);

    auto english = Shot("menu-english.png");
    ASSERT_NE(english, nullptr) << log().Dump();
    // The title's top rows are near its top colour (yellow), its bottom rows near the bottom one (red).
    const Engine::Rect title = ScreenRect("Title");
    const Color top = TextColourIn(*english, title, title.y + title.height * 0.6f, title.y + title.height * 0.75f);
    const Color bottom = TextColourIn(*english, title, title.y + title.height * 0.25f, title.y + title.height * 0.4f);
    ASSERT_GT(top.a, 50) << "text drawn in the upper band";
    ASSERT_GT(bottom.a, 50) << "text drawn in the lower band";
    EXPECT_GT(top.r, 0.8f);
    EXPECT_GT(top.g, 0.6f) << "yellow towards the top";
    EXPECT_LT(bottom.g, 0.45f) << "red towards the bottom";
    EXPECT_GT(top.g - bottom.g, 0.25f);
    EXPECT_LT(std::max(top.b, bottom.b), 0.35f) << "no white: the gradient replaces the text colour";

    const int playEnglish = BrightPixels(*english, ScreenRect("Play"));
    EXPECT_GT(playEnglish, 50) << "the Play label is drawn";

    GameObject::Find("LanguageGerman")->GetComponent<Engine::Button>()->Press();
    Step(2);
    auto german = Shot("menu-german.png");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(GameObject::Find("Play")->GetComponentInChildren<Engine::Text>()->text(), "Spielen");
    // "Spielen" is a longer word than "Play": more of the button face is covered by text.
    const int playGerman = BrightPixels(*german, ScreenRect("Play"));
    EXPECT_GT(playGerman, playEnglish * 1.3) << "the drawn label changed with the language";
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}
