#pragma once
// The level manager's windows: the scene's GameOver and PauseWindow, whichever exist when the
// level manager asks. Installed by either window at set-up; holds no state, so it outlives
// every scene.

#include "Brantel/GameStructure/Levels/ILevelManagerDialogs.h"

namespace Brantel::UI::Dialogs::Components {

class LevelWindows final : public GameStructure::Levels::ILevelManagerDialogs {
public:
    void ShowGameOverDialog(bool isWon) override;
    void ShowPauseDialog() override;

    /// Makes these the level manager's windows where no others were set.
    static void Install();
};

} // namespace Brantel::UI::Dialogs::Components
