/*
 * Forwards the level manager's dialog requests to the matching window singleton, and does nothing
 * when that window is not active.
 */
#include "Brantel/UI/Dialogs/Components/LevelWindows.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/UI/Dialogs/Components/GameOver.h"
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"

namespace Brantel::UI::Dialogs::Components {

void LevelWindows::ShowGameOverDialog(bool isWon)
{
    if (GameOver::IsActive())
        GameOver::Instance()->Show(isWon);
}

void LevelWindows::ShowPauseDialog()
{
    if (PauseWindow::IsActive())
        PauseWindow::Instance()->Show();
}

void LevelWindows::Install()
{
    // Each Install hands over this one static object, so repeated calls pass the same address.
    static LevelWindows windows;
    GameStructure::Levels::LevelManager::SetDefaultDialogs(&windows);
}

} // namespace Brantel::UI::Dialogs::Components
