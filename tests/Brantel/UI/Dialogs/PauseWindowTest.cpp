/*
 * Drives the pause window through its buttons and checks the effect on the level, the time scale,
 * the scene and the saved preferences. SetUp starts a level and places both the pause and the
 * settings window, since the options button leads from one to the other. Tests open the window
 * either through the level manager, which also pauses the level, or by calling Show directly when
 * the pause itself doesn't matter. Buttons that leave the level finish their work in the next
 * step, so those tests step once before looking at the scene.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"
#include "Brantel/UI/Dialogs/Components/Settings.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include "DialogsTestSupport.h"

#include <string>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::UI::Dialogs::Components::PauseWindow;
using Brantel::UI::Dialogs::Components::Settings;
using Engine::GameObject;

namespace {

using DialogsTesting::DialogInstance;

// A running level of the game "Toy" with the framework's pause and settings windows placed in
// its scene.
class PauseWindowTest : public DialogsTesting::DialogsTest {
protected:
    // Both managers are created in one batch and the level is started after it closes, once the
    // dialog manager exists too. The windows come last, as they are placed into a level that is
    // already running.
    void SetUp() override
    {
        DialogsTest::SetUp();
        ASSERT_TRUE(runtime().LoadSceneNow("Toy-Level")) << log().Dump();
        runtime().BeginBatch();
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->DisplayChangeCheckDelay = 0;
        gameManager->IdentifierBase = "Toy";
        gameManager->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gameManager->NumberOfAutoCreatedLevels = 2;
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
        MakeManager();
        levelManager->StartLevel();
        GameObject* window = Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/PauseWindow"));
        ASSERT_NE(window, nullptr) << log().Dump();
        pause = window->GetComponent<PauseWindow>();
        ASSERT_NE(pause, nullptr);
        dialog = pause->DialogInstance.get();
        ASSERT_NE(dialog, nullptr);
        settings =
            Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/Settings"))->GetComponent<Settings>();
        ASSERT_NE(settings, nullptr);
        // Set last and different from the usual 1, so that a test can tell a restored scale from
        // one reset to the default.
        Engine::Time::SetTimeScale(0.75f);
    }

    void TearDown() override
    {
        // The time scale is static and would otherwise carry over into later tests.
        Engine::Time::SetTimeScale(1);
        DialogsTest::TearDown();
    }

    // None of these pointers owns its object. Loading another scene destroys the window, and the
    // test that does so sets pause to null to mark it as gone.
    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    PauseWindow* pause = nullptr;
    DialogInstance* dialog = nullptr;
    Settings* settings = nullptr;
};

TEST_F(PauseWindowTest, PausingTheLevelOpensTheWindowWithTheChosenButtons)
{
    // The rows go from no optional button through a mixture to all four. Resume has no flag,
    // because without it the window couldn't be left. The same window serves every pass, so each
    // opening has to apply the flags anew and not keep what the last one showed.
    const struct {
        bool restart, options, exitLevel, quit;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const auto& c : cases) {
        pause->ShowRestart = c.restart;
        pause->ShowOptions = c.options;
        pause->ShowExitLevel = c.exitLevel;
        pause->ShowQuit = c.quit;
        levelManager->PauseLevel();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_TRUE(IsActive(dialog, "Resume"));
        EXPECT_EQ(IsActive(dialog, "Restart"), c.restart);
        EXPECT_EQ(IsActive(dialog, "Options"), c.options);
        EXPECT_EQ(IsActive(dialog, "ExitLevel"), c.exitLevel);
        EXPECT_EQ(IsActive(dialog, "Quit"), c.quit);
        // Resuming also ends the pause, which lets the next pass call PauseLevel again.
        Press(dialog, "Resume");
        EXPECT_FALSE(dialog->IsShown());
    }
}

TEST_F(PauseWindowTest, ResumeResumesTheLevelBeforeTheWindowCloses)
{
    levelManager->PauseLevel();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0);
    // Starts as true so that the test also fails if the callback never runs.
    bool pausedWhenClosed = true;
    // The callback looks at the level at the moment the dialog reports that it is done, which
    // proves the order: first resume, then close.
    dialog->DoneCallback = [&](DialogInstance&) { pausedWhenClosed = levelManager->IsLevelPaused(); };
    Press(dialog, "Resume");
    EXPECT_FALSE(pausedWhenClosed);
    EXPECT_FALSE(levelManager->IsLevelPaused());
    // Pausing set the scale to 0, and resuming brings back the 0.75 from SetUp instead of 1.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.75f);
    EXPECT_FALSE(dialog->IsShown());
    // A closed window might be destroyed a frame later, so a step passes before its existence is
    // checked.
    Step();
    EXPECT_TRUE(Engine::Ref<PauseWindow>(pause)) << "the window stays for the next pause";
}

TEST_F(PauseWindowTest, RestartAndExitLevelResetTheTimeScaleAndLoadTheirScenes)
{
    // With the reset on, a button sets the scale to 1. With it off, the 0 of the paused game goes
    // along into the loaded scene, as the second row shows.
    const struct {
        const char* button;
        bool alwaysReset;
        float timeScale;
        const char* scene;
    } cases[] = {
        {"Restart", true, 1, "Toy-Level"}, {"Restart", false, 0, "Toy-Level"}, {"ExitLevel", true, 1, "Toy-Menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " reset " << c.alwaysReset);
        // The first pass uses the window from SetUp. Later passes need a new one in the scene just
        // loaded, since the old window went with its scene.
        if (!pause) {
            GameObject* window = Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/PauseWindow"));
            pause = window->GetComponent<PauseWindow>();
            dialog = pause->DialogInstance.get();
        }
        pause->AlwaysResetTimeScale = c.alwaysReset;
        // The scene is given without the game's prefix; with the identifier base "Toy" it becomes
        // "Toy-Menu".
        pause->ExitLevelScene = "Menu";
        pause->ShowRestart = pause->ShowExitLevel = true;
        pause->Show();
        // Show alone doesn't pause the level here, so the stopped time is set by hand. It comes
        // after Show, so that the button meets exactly this value.
        Engine::Time::SetTimeScale(0);
        Press(dialog, c.button);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), c.timeScale);
        // Taken before the step, as it has to see the window alive in order to report its
        // destruction.
        const Engine::Ref<PauseWindow> window(pause);
        Step();
        EXPECT_FALSE(window) << "the scene was replaced";
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), c.scene);
        pause = nullptr;
    }
}

TEST_F(PauseWindowTest, OptionsOpensTheSettingsWindowAndQuitSavesAndQuits)
{
    pause->ShowOptions = pause->ShowQuit = true;
    pause->Show();
    Press(dialog, "Options");
    EXPECT_TRUE(settings->DialogInstance->IsShown());

    // Changed only in memory at this point. Reading 41 from the preferences after the press
    // therefore proves that the button saved, as a missing entry would give the default 0.
    gameManager->SetTimesGamePlayed(41);
    Press(dialog, "Quit");
    EXPECT_EQ(Brantel::Preferences::PreferencesFactory::GetInt("TimesGamePlayed", 0), 41) << "saved before quitting";
    // The quit request is looked for after a step, whereas the saved value has to be there right
    // after the press.
    Step();
    EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(PauseWindowTest, TheFixedLabelsFollowTheLanguage)
{
    Brantel::Localisation::GlobalLocalisation::Load();
    Brantel::Localisation::GlobalLocalisation::SetLanguage("Spanish");
    pause->ShowQuit = true;
    pause->Show();
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Pausa");
    EXPECT_EQ(TextOf(dialog, "Resume"), "Reanudar");
    EXPECT_EQ(TextOf(dialog, "Quit"), "Salir");
    // The settings window is checked here as well, because its labels are translated by its own
    // Show and not by that of the pause window.
    settings->Show();
    const DialogInstance* window = settings->DialogInstance.get();
    EXPECT_EQ(TextOf(window, "ph_Title"), "Ajustes");
    EXPECT_EQ(TextOf(window, "MusicSliderLabel"), "M\xC3\xBAsica");
    EXPECT_EQ(TextOf(window, "OkButton"), "Aceptar");
    EXPECT_EQ(TextOf(window, "CancelButton"), "Cancelar");
}

} // namespace
