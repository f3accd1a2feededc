/*
 * Checks how the settings window passes values between its controls and the game. Show copies the
 * stored volumes into the sliders and fills the language list; after that, music and language act
 * as soon as they change, while the effects volume waits for the OK button. Cancel brings back the
 * music volume held when the window opened but leaves the language alone. The tests move the
 * controls directly and then read the game manager and the localisation.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/UI/Dialogs/Components/Settings.h"
#include "Engine/Assets/Instantiate.h"

#include "DialogsTestSupport.h"

#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::Localisation::GlobalLocalisation;
using Brantel::UI::Dialogs::Components::Settings;
using Engine::GameObject;

namespace {

using DialogsTesting::DialogInstance;

class SettingsTest : public DialogsTesting::DialogsTest {
protected:
    // The two volumes differ from each other, so a slider bound to the wrong one would be noticed.
    // They are stored before any Show, which is when the sliders take them over.
    void SetUp() override
    {
        DialogsTest::SetUp();
        runtime().BeginBatch();
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        runtime().EndBatch();
        gameManager->SetBackGroundAudioVolume(0.6f);
        gameManager->SetEffectAudioVolume(0.4f);
        // The window as a designer places it in a scene: the framework's template.
        GameObject* window = Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/Settings"));
        ASSERT_NE(window, nullptr) << log().Dump();
        settings = window->GetComponent<Settings>();
        ASSERT_NE(settings, nullptr);
        dialog = settings->DialogInstance.get();
        ASSERT_NE(dialog, nullptr);
        music = Child(dialog, "MusicSlider")->GetComponent<Engine::Slider>();
        effects = Child(dialog, "SfxSlider")->GetComponent<Engine::Slider>();
        languages = Child(dialog, "LanguageDropdown")->GetComponent<Engine::Dropdown>();
    }

    // Collects the visible texts in list order, since the position in the list is what the
    // dropdown stores as its value.
    std::vector<std::string> LanguageOptions() const
    {
        std::vector<std::string> texts;
        for (const auto& option : languages->options)
            texts.push_back(option.text);
        return texts;
    }

    // Non-owning pointers into the window and its controls, valid as long as the window exists.
    GameManager* gameManager = nullptr;
    Settings* settings = nullptr;
    DialogInstance* dialog = nullptr;
    Engine::Slider* music = nullptr;
    Engine::Slider* effects = nullptr;
    Engine::Dropdown* languages = nullptr;
};

TEST_F(SettingsTest, ShowTakesTheVolumesAndListsTheLanguagesByTheirOwnNames)
{
    GlobalLocalisation::Load();
    GlobalLocalisation::SetLanguage("French");
    settings->Show();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FLOAT_EQ(music->value(), 0.6f);
    EXPECT_FLOAT_EQ(effects->value(), 0.4f);
    // The "Fran\xC3\xA7" literal ends early because the "a" after it is a hex digit and would be
    // drawn into the escape.
    EXPECT_EQ(LanguageOptions(), (std::vector<std::string>{"English",
                                                           "Fran\xC3\xA7"
                                                           "ais",
                                                           "Deutsch", "Espa\xC3\xB1ol"}));
    // French is second in the list, so the selected index counted from 0 is 1.
    EXPECT_EQ(languages->value(), 1);
    EXPECT_EQ(GlobalLocalisation::Language(), "French") << "showing the list changes nothing";
}

TEST_F(SettingsTest, MusicIsHeardAtOnceAndCancelPutsItBack)
{
    settings->Show();
    // Moving the slider is enough: the new volume reaches the game manager before any button is
    // pressed.
    music->SetValue(0.2f);
    EXPECT_FLOAT_EQ(gameManager->BackGroundAudioVolume(), 0.2f);
    effects->SetValue(0.9f);
    // Index 2 is the third entry, "Deutsch", which the localisation knows as "German".
    languages->SetValue(2);
    EXPECT_EQ(GlobalLocalisation::Language(), "German");
    Press(dialog, "CancelButton");
    EXPECT_FALSE(dialog->IsShown());
    // Cancel has to undo the 0.2 already applied, so the window must have kept the 0.6 from when
    // it was shown.
    EXPECT_FLOAT_EQ(gameManager->BackGroundAudioVolume(), 0.6f);
    EXPECT_FLOAT_EQ(gameManager->EffectAudioVolume(), 0.4f);
    EXPECT_EQ(GlobalLocalisation::Language(), "German") << "the language stays whichever button closes";
    // Closing could destroy the window a frame later, so one step passes before the check.
    Step();
    EXPECT_TRUE(Engine::Ref<Settings>(settings)) << "the window stays for the next time";
}

TEST_F(SettingsTest, OkKeepsTheMusicAndTakesTheEffects)
{
    settings->Show();
    music->SetValue(0.3f);
    effects->SetValue(0.9f);
    Press(dialog, "OkButton");
    // The 0.3 was already in effect while the slider moved, and OK merely leaves it; the 0.9 for
    // the effects is taken over by the button.
    EXPECT_FLOAT_EQ(gameManager->BackGroundAudioVolume(), 0.3f);
    EXPECT_FLOAT_EQ(gameManager->EffectAudioVolume(), 0.9f);

    // Shown again, it starts from the kept values.
    settings->Show();
    EXPECT_FLOAT_EQ(music->value(), 0.3f);
    EXPECT_FLOAT_EQ(effects->value(), 0.9f);
}

} // namespace
