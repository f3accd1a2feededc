#pragma once
// The settings window: music and effects volumes and the language. The music follows its
// slider at once so the player hears the change; Cancel puts it back, Ok takes the effects
// volume and saves. The language changes as soon as it is chosen, whichever button closes.
//
// On the root of a dialog template with a DialogInstance whose body holds "MusicSlider",
// "SfxSlider" and "LanguageDropdown".

#include "Brantel/GameObjects/Components/Singleton.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class Settings : public GameObjects::Components::Singleton<Settings> {
public:
    /// The dialog on this object, taken at set-up.
    Engine::Ref<Components::DialogInstance> DialogInstance;

    /// Fills the sliders and the language list from the current state and shows the window.
    virtual void Show();
    /// Closing: anything but Ok restores the music volume; Ok keeps it, takes the effects
    /// slider and saves the preferences store.
    virtual void DoneCallback(Components::DialogInstance& dialogInstance);
    /// The music slider's change: heard at once.
    void MusicVolumeChanged();
    /// The language list's change: the supported language at `index` becomes the current one.
    void LanguageChanged(int32_t index);

    /// Finds the dialog and the three widgets, and follows the widgets' changes.
    void GameSetup() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Slider> _musicVolume;
    Engine::Ref<Engine::Slider> _sfxVolume;
    Engine::Ref<Engine::Dropdown> _language;
    float _oldBackGroundAudioVolume = 0;
};

} // namespace Brantel::UI::Dialogs::Components
