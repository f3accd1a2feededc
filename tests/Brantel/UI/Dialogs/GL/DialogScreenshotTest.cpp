// The default dialog templates as a player sees them. Needs a display: run under a virtual one,
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/debug/tests/test_Brantel_UI_Dialogs_GL
// Without one every test here is skipped. With DIALOG_SCREENSHOTS set to a folder, the pictures
// are kept there.
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/UI/Dialogs/Components/GameOver.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

#include "support/WindowedTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

using Brantel::GameObjects::GameObjectHelper;
using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::UI::Dialogs::Components::DialogButtonsType;
using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::DialogManager;
using Brantel::UI::Dialogs::Components::GameOver;
using Engine::Color;
using Engine::GameObject;
using Engine::Texture2D;

namespace {

// Draws dialogs in a real window and judges them by single pixels and small areas of a saved
// picture. A test calls Open first and skips if it fails, then shows a dialog, takes a picture
// with Shoot and samples it. Positions are worked out from the screen's centre with y growing
// upwards, so they depend on the templates' sizes and must change with them.
class DialogScreenshotTest : public Testing::WindowedTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        // Only the framework's own folder is a root, so the pictures show the default templates
        // and not the fixtures' versions.
        Engine::Resources::SetRoots({Brantel::FrameworkResourcesRoot()});
        Engine::Application::SetSystemLanguage("English");
    }

    /// A window of that size with a light scene behind and a dialog manager.
    bool Open(int32_t width, int32_t height)
    {
        // On failure neither the camera nor the manager exists, so the caller must skip before
        // touching either.
        if (!OpenWindow("Dialog screenshot", width, height))
            return false;
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::Camera::CameraClearFlags::SolidColor);
        // Nearly white, so that the backdrop's dimming is measurable: the corner's red must fall
        // from 0.93 to below 0.5.
        camera->SetBackgroundColor(Color(0.93f, 0.95f, 0.98f));
        runtime().BeginBatch();
        manager = GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        runtime().EndBatch();
        return true;
    }

    // Returns null when the picture cannot be taken, so callers assert on it before reading
    // pixels. The picture is loaded back from the written file, so the checks see the same image
    // that is kept in the folder.
    std::unique_ptr<Texture2D> Shoot(const std::string& name)
    {
        Step(12); // past the show animation
        const std::string path = dataDir() + "/" + name + ".png";
        if (!Engine::Screenshot(path))
            return nullptr;
        if (const char* keep = std::getenv("DIALOG_SCREENSHOTS"))
            Testing::WriteFile(std::string(keep) + "/" + name + ".png", Testing::ReadFile(path));
        return Texture2D::LoadPng(path);
    }

    static GameObject* Child(DialogInstance* dialog, const std::string& name)
    {
        return GameObjectHelper::GetChildNamedGameObject(dialog->gameObject(), name, true);
    }

    static std::string TextOf(DialogInstance* dialog, const std::string& name)
    {
        GameObject* child = Child(dialog, name);
        auto* text = child ? child->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }

    /// Darkest channel minimum over a rectangle: low where dark strokes (text) are drawn.
    static float Darkest(const Texture2D& shot, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        // Starts at the lightest value, so an empty rectangle gives 1 and fails a "dark strokes"
        // check instead of passing it. The upper bounds x1 and y1 are not included.
        float best = 1;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) {
                const Color c = shot.GetPixel(x, y);
                // A pixel is as dark as its brightest channel: dark grey (0.2, 0.2, 0.2) counts as
                // 0.2, but pure blue (0, 0, 1) as 1, so strong colours do not pass for dark text.
                best = std::min(best, std::max({c.r, c.g, c.b}));
            }
        return best;
    }

    /// The backdrop dims the scene around the panel; the panel itself is light.
    static void ExpectDimmedAroundALightPanel(const Texture2D& shot, int32_t panelX, int32_t panelY)
    {
        // Close to the bottom left corner, which the centred panel leaves free at both window
        // sizes.
        const Color corner = shot.GetPixel(4, 4);
        EXPECT_LT(corner.r, 0.5f) << "dimmed scene";
        EXPECT_GT(corner.b, 0.2f) << "the scene still shows through";
        const Color panel = shot.GetPixel(panelX, panelY);
        EXPECT_GT(panel.r, 0.9f);
        EXPECT_GT(panel.b, 0.9f);
    }

    /// The general message with a picture, two texts and Ok and Cancel, checked where its
    /// parts must be; canvas units are screen pixels at both sizes and the panel is centred.
    void ShootMessage(const std::string& name, int32_t width, int32_t height)
    {
        // A plain red picture, to tell it from the panel.
        Texture2D texture(8, 8);
        texture.Fill(Color(0.85f, 0.15f, 0.2f));
        // The dialog gets only a plain pointer to this sprite, and the sprite is made from the
        // local texture; both have to live until the picture is taken.
        std::unique_ptr<Engine::Sprite> picture = Engine::Sprite::Create(&texture);
        DialogInstance* dialog = manager->Show(std::nullopt, std::nullopt, std::string("Level.Unlock.Title"),
                                               std::string("Unlock the red car for 20 coins?"), std::nullopt,
                                               std::string("You have 35 coins."), std::nullopt, picture.get(), {},
                                               DialogButtonsType::OkCancel);
        auto shot = Shoot(name);
        ASSERT_NE(shot, nullptr) << log().Dump();
        EXPECT_EQ(TextOf(dialog, "ph_Title"), "Unlock level");
        EXPECT_EQ(TextOf(dialog, "ph_Text"), "Unlock the red car for 20 coins?");

        const int32_t cx = width / 2, cy = height / 2;
        // The panel reaches 320 to each side of the centre, so 300 to the left is just inside its
        // edge, clear of the texts sampled below.
        ExpectDimmedAroundALightPanel(*shot, cx - 300, cy);
        EXPECT_LT(Darkest(*shot, cx - 200, cy + 160, cx + 200, cy + 205), 0.4f) << "the title's strokes";
        EXPECT_LT(Darkest(*shot, cx - 260, cy + 40, cx + 260, cy + 100), 0.4f) << "the text's strokes";
        const Color ok = shot->GetPixel(cx - 200, cy - 160);
        EXPECT_GT(ok.b, 0.7f) << "the blue Ok button";
        EXPECT_LT(ok.r, 0.4f);
        // Counted from the panel's top left corner at (cx - 320, cy + 230), inwards and down. At
        // 1280x720 this is 640 - 320 + 26 + 38 = 384 and 360 + 230 - 22 - 38 = 530.
        const Color shown = shot->GetPixel(cx - 320 + 26 + 38, cy + 230 - 22 - 38);
        EXPECT_GT(shown.r, 0.7f) << "the picture beside the title";
        EXPECT_LT(shown.g, 0.3f);
    }

    // Set by Open and null until then; the object belongs to the runtime, not to the test.
    DialogManager* manager = nullptr;
};

TEST_F(DialogScreenshotTest, AMessageOnALandscapeScreen)
{
    if (!Open(1280, 720))
        GTEST_SKIP() << skipReason;
    ShootMessage("message-1280x720", 1280, 720);
}

// The panel is 640 wide and still fits into 720, with 40 left on each side, so the same offsets
// from the centre hold as on the landscape screen.
TEST_F(DialogScreenshotTest, AMessageOnAPortraitPhoneScreen)
{
    if (!Open(720, 1280))
        GTEST_SKIP() << skipReason;
    ShootMessage("message-720x1280", 720, 1280);
}

TEST_F(DialogScreenshotTest, TheGameOverWindowOfAWonLevelWithThreeStarsAndANewHighScore)
{
    if (!Open(1280, 720))
        GTEST_SKIP() << skipReason;
    // A won level of a game with three levels, filled in by the window itself: all three stars
    // won in this play, a new best score of 120, 35 coins, a minute and five seconds.
    Engine::WallClock::SetFixed(Engine::WallClock::TimePoint{} + std::chrono::hours(24 * 400));
    // Saving the best value is off for this counter while the level is played and put back to
    // Always once the window is filled, because the configuration is reached through a shared
    // instance.
    GameConfiguration::Instance()->LevelCounterConfiguration[1].SaveBest = CounterConfiguration::SaveType::None;
    runtime().BeginBatch();
    auto* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gameManager->DisplayChangeCheckDelay = 0;
    gameManager->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    gameManager->LevelUnlockMode = GameManager::UnlockModeType::Completion;
    // The window names the level in its text, so the game needs real levels; the first of the
    // three is the selected one, "Level 1".
    gameManager->NumberOfAutoCreatedLevels = 3;
    auto* levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    runtime().EndBatch();
    // Started before the clock is moved, so the play time is exactly the 65 seconds added later,
    // shown as "01.05" for one minute and five seconds.
    levelManager->StartLevel();
    Level* level = gameManager->Levels()->Selected();
    level->SetScore(120);
    level->SetCoins(35);
    // One bit for each star, so 0b111 is all three.
    level->SetStarsWon(0b111);
    Engine::WallClock::Advance(std::chrono::seconds(65));
    auto* gameOver =
        Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/GameOver"))->GetComponent<GameOver>();
    ASSERT_NE(gameOver, nullptr) << log().Dump();
    DialogInstance* dialog = gameOver->DialogInstance.get();
    // The argument says that the level was won: the Won headline is used and Lost stays inactive.
    gameOver->Show(true);
    GameConfiguration::Instance()->LevelCounterConfiguration[1].SaveBest = CounterConfiguration::SaveType::Always;
    Engine::WallClock::SetSource({});
    auto shot = Shoot("gameover-won");
    ASSERT_NE(shot, nullptr) << log().Dump();
    EXPECT_EQ(TextOf(dialog, "Won"), "Level complete!");
    EXPECT_FALSE(Child(dialog, "Lost")->activeSelf());
    EXPECT_EQ(TextOf(dialog, "AchievementText"), "You scored 120 points in Level 1!");
    EXPECT_EQ(TextOf(dialog, "TimeResult"), "01.05");
    EXPECT_EQ(TextOf(dialog, "CoinsResult"), "35");
    EXPECT_EQ(TextOf(dialog, "ScoreResult"), "Score: 120\nNew high score!");
    EXPECT_TRUE(Child(dialog, "StarWon")->activeSelf());

    ExpectDimmedAroundALightPanel(*shot, 640 - 300, 360);
    // The three gold stars sit 146 units below the panel's top (panel 580 high).
    const int32_t starsY = 360 + 290 - 146 - 50;
    // The samples lie at y = 360 + 290 - 146 - 50 = 454 and at x = 530, 640 and 750. Gold is told
    // from grey by its low blue, as a grey with red above 0.9 would have blue just as high.
    for (int32_t x : {640 - 110, 640, 640 + 110}) {
        const Color star = shot->GetPixel(x, starsY);
        EXPECT_GT(star.r, 0.9f) << x;
        EXPECT_LT(star.b, 0.3f) << x << ": gold, not the grey of a star not won";
    }
    // The limit is 0.7 and not the 0.4 used for dark text, because Darkest goes by the brightest
    // channel and a green stroke keeps a fairly high green.
    EXPECT_LT(Darkest(*shot, 400, 360 + 290 - 22 - 60, 880, 360 + 290 - 22 - 10), 0.7f) << "the green headline";
}

TEST_F(DialogScreenshotTest, TheSettingsWindowShowsVolumesAndLanguages)
{
    if (!Open(1280, 720))
        GTEST_SKIP() << skipReason;
    // Created hidden first, so that sliders and languages are set before the window is shown.
    DialogInstance* dialog = manager->Create(std::string("Settings"));
    ASSERT_NE(dialog, nullptr);
    Child(dialog, "MusicSlider")->GetComponent<Engine::Slider>()->SetValue(0.7f);
    Child(dialog, "SfxSlider")->GetComponent<Engine::Slider>()->SetValue(0.3f);
    auto* languages = Child(dialog, "LanguageDropdown")->GetComponent<Engine::Dropdown>();
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one. The "o" after \xB1 is not, so that name needs no split.
    languages->AddOptions({"English",
                           "Fran\xC3\xA7"
                           "ais",
                           "Deutsch", "Espa\xC3\xB1ol"});
    // Options count from 0, so 1 selects the French entry, and the dropdown's own text must then
    // show it.
    languages->SetValue(1);
    dialog->Show(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {}, false,
                 DialogButtonsType::Custom);
    auto shot = Shoot("settings");
    ASSERT_NE(shot, nullptr) << log().Dump();
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Settings");
    EXPECT_EQ(TextOf(dialog, "LanguageDropdown"), "Fran\xC3\xA7"
                                                  "ais");
    // With the Custom type no buttons are generated, so the Ok and Cancel buttons seen here are
    // the template's own.
    EXPECT_TRUE(Child(dialog, "OkButton")->activeSelf());
    EXPECT_TRUE(Child(dialog, "CancelButton")->activeSelf());
    ExpectDimmedAroundALightPanel(*shot, 640 - 300, 360 + 200);
}

} // namespace
