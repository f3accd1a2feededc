/*
 * Edits the audio volumes and the language through three optional widgets. Set-up finds them and
 * listens to the music slider and the language list; Show fills them from the current state, and
 * DoneCallback settles the volumes by the dialog's result. The effects slider has no listener, so
 * its value is read only on Ok. Show has to run before DoneCallback, which restores the music
 * volume that Show stored.
 */
#include "Brantel/UI/Dialogs/Components/Settings.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/DialogLabels.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>
#include <vector>

namespace Brantel::UI::Dialogs::Components {

using GameObjects::GameObjectHelper;
using GameStructure::GameManager;
using Localisation::GlobalLocalisation;

void Settings::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Settings, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.Settings")
        .Method("Show", &Settings::Show)
        .Method("MusicVolumeChanged", &Settings::MusicVolumeChanged)
        .Method("LanguageChanged", &Settings::LanguageChanged);
}

void Settings::GameSetup()
{
    Singleton<Settings>::GameSetup();
    DialogInstance = GetComponent<Components::DialogInstance>();
    // The dialog's own set-up may not have run yet, so its body may still be unknown.
    Engine::GameObject* body = DialogInstance && DialogInstance->Target ? DialogInstance->Target.get() : gameObject();
    // Each of the three can be absent from a template; later uses test their own widget, so the
    // others carry on without it.
    _musicVolume = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Slider>(body, "MusicSlider", true);
    _sfxVolume = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Slider>(body, "SfxSlider", true);
    _language = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Dropdown>(body, "LanguageDropdown", true);

    // The change events carry the new value only to code listeners, so they are followed here
    // rather than bound in the template.
    const Engine::Ref<Settings> self(this);
    if (_musicVolume)
        _musicVolume->onValueChanged.AddListener([self](float) {
            // Tested at each event, not just when subscribing, so the handler is called only while
            // the reference still holds.
            if (self)
                self->MusicVolumeChanged();
        });
    if (_language)
        _language->onValueChanged.AddListener([self](int32_t index) {
            if (self)
                self->LanguageChanged(index);
        });
}

void Settings::Show()
{
    DialogLabels::Apply(gameObject(), {{"ph_Title", "Settings.Title"},
                                       {"MusicSliderLabel", "Settings.Music"},
                                       {"SfxSliderLabel", "Settings.Effects"},
                                       {"LanguageLabel", "Settings.Language"},
                                       {"CancelButton", "Button.Cancel"},
                                       {"OkButton", "Button.Ok"}});
    GameManager* gameManager = GameManager::Instance();
    if (gameManager) {
        // Taken anew on each Show, so Cancel returns to the volume at this opening. Opened at 0.8
        // and dragged to 0.3, Cancel sets 0.8 again, while Ok leaves 0.3.
        _oldBackGroundAudioVolume = gameManager->BackGroundAudioVolume();
        // Set without notifying, so that filling the slider does not run MusicVolumeChanged.
        if (_musicVolume)
            _musicVolume->SetValueWithoutNotify(_oldBackGroundAudioVolume);
        if (_sfxVolume)
            _sfxVolume->SetValueWithoutNotify(gameManager->EffectAudioVolume());
    }

    if (_language) {
        const std::vector<std::string>& languages = GlobalLocalisation::SupportedLanguages();
        std::vector<std::string> names;
        // Stays 0 when the current language is not in the list, so the first entry appears
        // selected without the language being changed.
        int32_t current = 0;
        for (size_t i = 0; i < languages.size(); ++i) {
            // Each name is looked up in its own language, not the current one, and falls back to
            // the key. One name is added per language, even then, because LanguageChanged uses the
            // list position as an index into SupportedLanguages.
            names.push_back(
                GlobalLocalisation::GetText("Language.LocalisedName", languages[i]).value_or("Language.LocalisedName"));
            if (GlobalLocalisation::Language() == languages[i])
                current = static_cast<int32_t>(i);
        }
        // The widget keeps its options between openings: without clearing, three languages would
        // be listed as six on the second Show.
        _language->ClearOptions();
        _language->AddOptions(names);
        _language->SetValueWithoutNotify(current);
    }

    if (DialogInstance) {
        const Engine::Ref<Settings> self(this);
        DialogInstance->Show(
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {},
            [self](Components::DialogInstance& dialog) {
                if (self)
                    self->DoneCallback(dialog);
            },
            false, DialogButtonsType::Custom);
    }
}

void Settings::DoneCallback(Components::DialogInstance& dialogInstance)
{
    GameManager* gameManager = GameManager::Instance();
    if (!gameManager)
        return;
    // Any result but Ok counts as a cancel. It returns before the save and drops the effects
    // slider's value, but does not undo a language change.
    if (dialogInstance.DialogResult != DialogResultType::Ok) {
        gameManager->SetBackGroundAudioVolume(_oldBackGroundAudioVolume);
        return;
    }
    // Music needs no step here, since its slider has already been applied while moving.
    if (_sfxVolume)
        gameManager->SetEffectAudioVolume(_sfxVolume->value());
    Preferences::PreferencesFactory::Save();
}

void Settings::MusicVolumeChanged()
{
    if (GameManager* gameManager = GameManager::Instance(); gameManager && _musicVolume)
        gameManager->SetBackGroundAudioVolume(_musicVolume->value());
}

void Settings::LanguageChanged(int32_t index)
{
    const std::vector<std::string>& languages = GlobalLocalisation::SupportedLanguages();
    // With three languages, 0 to 2 are accepted; -1 and 3 leave the language as it is.
    if (index >= 0 && static_cast<size_t>(index) < languages.size())
        GlobalLocalisation::SetLanguage(languages[static_cast<size_t>(index)]);
}

} // namespace Brantel::UI::Dialogs::Components
