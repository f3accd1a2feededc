#pragma once
// The windows the level manager opens: implemented by the dialog code (a scene component) and
// handed to LevelManager::SetDialogs. Without one, pausing and ending a level open nothing.

namespace Brantel::GameStructure::Levels {

class ILevelManagerDialogs {
public:
    virtual ~ILevelManagerDialogs() = default;

    /// The end-of-level window for a won or lost level.
    virtual void ShowGameOverDialog(bool isWon) = 0;
    /// The pause window.
    virtual void ShowPauseDialog() = 0;
};

} // namespace Brantel::GameStructure::Levels
