/*
 * Runs the pause dialog: set-up finds the dialog component, Show picks the buttons and opens it,
 * and each button then leads to one handler. Resume is the handler that closes the dialog; Restart
 * and ExitLevel load a scene, and Options opens the Settings singleton. Show does not touch the
 * time scale, and Resume leaves restarting the level to LevelManager.
 */
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/UI/Dialogs/Components/GameOver.h"
#include "Brantel/UI/Dialogs/Components/LevelWindows.h"
#include "Brantel/UI/Dialogs/Components/Settings.h"
#include "Brantel/UI/Dialogs/DialogLabels.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Dialogs::Components {

using GameObjects::GameObjectHelper;
using GameStructure::GameManager;
using GameStructure::Levels::LevelManager;

void PauseWindow::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<PauseWindow, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.PauseWindow")
        .Field("AlwaysResetTimeScale", &PauseWindow::AlwaysResetTimeScale)
        .Field("ShowRestart", &PauseWindow::ShowRestart)
        .Field("ShowOptions", &PauseWindow::ShowOptions)
        .Field("ShowExitLevel", &PauseWindow::ShowExitLevel)
        .Field("ShowQuit", &PauseWindow::ShowQuit)
        .Field("ExitLevelScene", &PauseWindow::ExitLevelScene)
        .Method("Show", &PauseWindow::Show)
        .Method("Resume", &PauseWindow::Resume)
        .Method("Restart", &PauseWindow::Restart)
        .Method("Options", &PauseWindow::Options)
        .Method("ExitLevel", &PauseWindow::ExitLevel)
        .Method("Quit", &PauseWindow::Quit);
}

void PauseWindow::GameSetup()
{
    Singleton<PauseWindow>::GameSetup();
    // Show and Resume test this before use, so without a dialog component the rest of their work
    // still runs.
    DialogInstance = GetComponent<Components::DialogInstance>();
    LevelWindows::Install();
}

void PauseWindow::Show()
{
    // Pairs each child object's name with its switch. "Resume" is not in the table, so it is left
    // as the template has it even when all four switches are false.
    const std::pair<const char*, bool> switches[] = {
        {"Restart", ShowRestart}, {"Options", ShowOptions}, {"ExitLevel", ShowExitLevel}, {"Quit", ShowQuit}};
    for (const auto& [name, shown] : switches)
        GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(gameObject(), name, true), shown);
    // Applied on each Show, so a language chosen through Options reaches these labels the next
    // time the window opens.
    DialogLabels::Apply(gameObject(), {{"ph_Title", "PauseWindow.Title"},
                                       {"Resume", "PauseWindow.Resume"},
                                       {"Restart", "PauseWindow.Restart"},
                                       {"Options", "PauseWindow.Options"},
                                       {"ExitLevel", "PauseWindow.ExitLevel"},
                                       {"Quit", "PauseWindow.Quit"}});
    // No texts are passed because the labels were set above, and no callback because the buttons
    // call the handlers directly.
    if (DialogInstance)
        DialogInstance->Show(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {},
                             false, DialogButtonsType::Custom);
}

void PauseWindow::Resume()
{
    // Without a level manager there is nothing to resume, but the dialog still closes.
    if (LevelManager::IsActive())
        LevelManager::Instance()->ResumeLevel();
    if (DialogInstance)
        DialogInstance->Done();
}

void PauseWindow::Restart()
{
    // The time scale is global rather than part of a scene, so a value left by the pause could
    // carry over into the reloaded level.
    if (AlwaysResetTimeScale)
        Engine::Time::SetTimeScale(1);
    GameManager::LoadSceneWithTransitions(GameOver::CurrentSceneWithoutIdentifierBase());
}

void PauseWindow::Options()
{
    // The pause dialog is not closed first, so it is still open when Settings appears.
    if (Settings::IsActive())
        Settings::Instance()->Show();
    else
        Engine::Log::Warning("PauseWindow: no Settings window in the scene for \"Options\"");
}

void PauseWindow::ExitLevel()
{
    if (AlwaysResetTimeScale)
        Engine::Time::SetTimeScale(1);
    // Goes straight to the scene manager, without Restart's transitions, so the scene name is
    // converted here first.
    Engine::SceneManager::LoadScene(GameManager::GetIdentifierScene(ExitLevelScene));
}

void PauseWindow::Quit()
{
    // Saving has to come before the quit request; without a game manager the application quits
    // with no save.
    if (GameManager* gameManager = GameManager::Instance())
        gameManager->SaveState();
    Engine::Application::Quit();
}

} // namespace Brantel::UI::Dialogs::Components
