/*
 * Checks that the escape key pauses a running level and resumes it, with and without a pause
 * window in the scene. SetUp loads the scene and keeps pointers to its level manager and escape
 * component; the tests then send key presses through scripted input and advance frames with Step.
 * Results are read from the level manager's paused flag, the dialog's shown flag and the engine's
 * static time scale.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/Input/Components/OnEscape.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Scripted/ScriptedInput.h"

#include "support/BrantelTest.h"

using Brantel::GameStructure::Levels::LevelManager;
using Brantel::Input::Components::OnEscapePauseLevel;
using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::PauseWindow;
using Engine::GameObject;

namespace {

// A running level whose escape key pauses it, with the framework's pause window beside it.
class EscapePauseTest : public Testing::BrantelTest {
protected:
    EscapePauseTest() : BrantelTest({Testing::FixturePath("helpers"), Brantel::FrameworkResourcesRoot()}) {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        ASSERT_TRUE(runtime().LoadSceneNow("PauseOnEscape")) << log().Dump();
        script = &ScriptInput();
        // A frame has to pass before the lookups below, which expect a level manager that is
        // already running its level.
        Step();
        levelManager = LevelManager::Instance();
        ASSERT_NE(levelManager, nullptr);
        ASSERT_TRUE(levelManager->IsLevelRunning());
        escape = GameObject::Find("Back")->GetComponent<OnEscapePauseLevel>();
        ASSERT_NE(escape, nullptr);
    }

    void TearDown() override
    {
        // The time scale is static state, and the first test ends while paused at 0.25, so it is
        // put back here before the base class tears down.
        Engine::Time::SetTimeScale(1);
        BrantelTest::TearDown();
    }

    // Records a failure and returns null when the window cannot be instantiated, so callers assert
    // on the result before using it.
    DialogInstance* AddPauseWindow()
    {
        GameObject* window = Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/PauseWindow"));
        EXPECT_NE(window, nullptr) << log().Dump();
        return window ? window->GetComponent<DialogInstance>() : nullptr;
    }

    // Holds the key for two frames and leaves it up for one, so the next call counts as a new
    // press and not as a continued hold.
    void PressEscape()
    {
        script->PressKey(Engine::KeyCode::Escape);
        Step(2);
        script->ReleaseKey(Engine::KeyCode::Escape);
        Step();
    }

    Engine::ScriptedInput* script = nullptr;
    LevelManager* levelManager = nullptr;
    OnEscapePauseLevel* escape = nullptr;
};

TEST_F(EscapePauseTest, EscapeOpensThePauseWindowAndASecondPressResumesThroughIt)
{
    DialogInstance* dialog = AddPauseWindow();
    ASSERT_NE(dialog, nullptr);
    // A starting scale other than 1 proves that resuming restores the earlier value: 0.75 drops to
    // 0.25 on pause and returns to 0.75.
    Engine::Time::SetTimeScale(0.75f);
    Step(3);
    EXPECT_FALSE(dialog->IsShown()) << "only the key opens it";

    PressEscape();
    EXPECT_TRUE(levelManager->IsLevelPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.25f) << "the component's time scale";
    EXPECT_TRUE(dialog->IsShown());
    Step(5);
    EXPECT_TRUE(levelManager->IsLevelPaused()) << "a held or released key does not resume";

    PressEscape();
    EXPECT_FALSE(levelManager->IsLevelPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.75f) << "the time scale from before the pause";
    EXPECT_FALSE(dialog->IsShown()) << "resumed as the window's own button does, closing it";

    PressEscape();
    EXPECT_TRUE(levelManager->IsLevelPaused()) << "and pauses again";
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(EscapePauseTest, WithoutResumeWhenPausedOnlyTheWindowResumes)
{
    DialogInstance* dialog = AddPauseWindow();
    ASSERT_NE(dialog, nullptr);
    escape->ResumeWhenPaused = false;
    PressEscape();
    // With ResumeWhenPaused off this second press changes nothing, so the level stays paused until
    // Resume is called on the window.
    PressEscape();
    EXPECT_TRUE(levelManager->IsLevelPaused());
    EXPECT_TRUE(dialog->IsShown());
    PauseWindow::Instance()->Resume();
    EXPECT_FALSE(levelManager->IsLevelPaused());
}

TEST_F(EscapePauseTest, WithoutAWindowTheLevelStillPausesAndResumes)
{
    PressEscape();
    EXPECT_TRUE(levelManager->IsLevelPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.25f);
    PressEscape();
    EXPECT_FALSE(levelManager->IsLevelPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(EscapePauseTest, AFinishedLevelIsNotPaused)
{
    levelManager->GameOver(false, 0);
    Step();
    ASSERT_TRUE(levelManager->IsLevelFinished());
    PressEscape();
    EXPECT_FALSE(levelManager->IsLevelPaused()) << "the key does nothing behind the game-over window";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(EscapePauseTest, WithoutALevelManagerItWarns)
{
    // Destruction completes during the following step, so the key press finds no manager. The
    // fixture's levelManager pointer must not be used after that.
    Engine::Object::Destroy(levelManager->gameObject());
    Step();
    PressEscape();
    EXPECT_EQ(log().Count(Engine::LogType::Warning, "OnEscapePauseLevel: no LevelManager in the scene"), 1);
}

} // namespace
