#pragma once
// The pause window, opened when the level manager pauses the level. It stays in the scene and
// is shown again on each pause; the template's buttons call Resume, Restart, Options, ExitLevel
// and Quit, and the Show switches choose which of "Restart", "Options", "ExitLevel" and "Quit"
// are offered.
//
// On the root of a dialog template with a DialogInstance.

#include "Brantel/GameObjects/Components/Singleton.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class PauseWindow : public GameObjects::Components::Singleton<PauseWindow> {
public:
    /// Set the time scale to 1 before Restart and ExitLevel load a scene.
    bool AlwaysResetTimeScale = true;
    bool ShowRestart = false;
    bool ShowOptions = false;
    bool ShowExitLevel = false;
    bool ShowQuit = false;
    /// Scene ExitLevel loads (under the game's identifier base).
    std::string ExitLevelScene;
    /// The dialog on this object, taken at set-up.
    Engine::Ref<Components::DialogInstance> DialogInstance;

    /// Offers the chosen buttons and shows the window.
    virtual void Show();
    /// Resumes the level, then closes the window.
    virtual void Resume();
    /// Loads the current scene again.
    virtual void Restart();
    /// Opens the settings window.
    virtual void Options();
    /// Loads ExitLevelScene.
    virtual void ExitLevel();
    /// Saves the game manager's state and quits.
    virtual void Quit();

    void GameSetup() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Dialogs::Components
