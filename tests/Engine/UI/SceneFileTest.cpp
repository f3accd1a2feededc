/*
 * Loads a scene from the fixture files and checks that its button is placed, wired to its image
 * and able to run the call bound in the file. The resource roots and the screen size are set
 * before loading.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {
class UISceneFileTest : public Testing::EngineTest {};
} // namespace

TEST_F(UISceneFileTest, WidgetsLoadFromSceneFilesWithTheirBoundCalls)
{
    Resources::Install();
    Resources::SetRoots({Testing::FixturePath("ui")});
    Screen::SetSize(800, 600);
    ASSERT_TRUE(runtime().LoadSceneNow("Hud")) << log().Dump();
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();

    GameObject* quit = GameObject::Find("Quit");
    ASSERT_NE(quit, nullptr);
    auto* rt = dynamic_cast<RectTransform*>(quit->transform());
    ASSERT_NE(rt, nullptr) << "the file's RectTransform replaced the plain one";
    Canvas::ForceUpdateCanvases();
    // Scale 2 (800 / 400): 200 x 80 pixels, 20 pixels in from the top-right corner.
    EXPECT_EQ(rt->worldRect(), (Engine::Rect{580, 500, 200, 80}));
    auto* button = quit->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->targetGraphic().get(), quit->GetComponent<Image>());

    ScriptedInput& input = ScriptInput();
    // The middle of the button, which covers 580 to 780 across and 500 to 580 up. Press and
    // release get a frame each, so the input is seen going down and then up.
    input.PressPointer({680, 540});
    Step();
    input.ReleasePointer({680, 540});
    Step();
    GameObject* menu = nullptr;
    // Searches the scene's roots, which still hold the menu after the click has switched it off.
    for (GameObject* root : runtime().activeScene().GetRootGameObjects())
        if (root->name() == "Menu")
            menu = root;
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->activeSelf()) << "the click ran the call bound in the file";
}
