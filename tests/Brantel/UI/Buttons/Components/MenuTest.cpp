/*
 * Tests a localised menu from button press to label, including the stored language choice.
 * Pressing a language button changes the global language, and after a step the labels are read
 * back by object name. The choice must outlive a restart of the runtime.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/Components/LocaliseText.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Hooks.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <string>
#include <vector>

using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::Components::LocaliseText;
using Engine::GameObject;

namespace {

// The menu of tests/fixtures/buttons: a title, two localised buttons, a localised heading and
// one button per language of the framework's table.
class MenuTest : public Testing::BrantelTest {
protected:
    // The menu comes from the fixture folder, while the language table it uses comes from the
    // framework's resources.
    MenuTest() : BrantelTest({Testing::FixturePath("buttons"), Brantel::FrameworkResourcesRoot()}) {}

    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        // This runs again after RestartRuntime, so the system language is English in the second
        // half of the test too.
        Engine::Application::SetSystemLanguage("English");
    }

    void LoadMenu()
    {
        ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
        // The frame after loading lets the labels settle before they are read.
        Step();
    }

    static std::string LabelOf(const std::string& object)
    {
        GameObject* go = GameObject::Find(object);
        auto* text = go ? go->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }

    static std::vector<std::string> Labels() { return {LabelOf("Play"), LabelOf("Quit"), LabelOf("LanguageHeading")}; }

    static void Press(const std::string& object) { GameObject::Find(object)->GetComponent<Engine::Button>()->Press(); }
};

TEST_F(MenuTest, EachLanguageButtonRelabelsTheMenuAndTheChoiceSurvivesARestart)
{
    LoadMenu();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Play", "Quit", "Language"}));
    // English comes after the three others to show that the way back works, and German comes last
    // so that the stored choice differs from the system language.
    const struct {
        const char* button;
        std::vector<std::string> labels;
    } cases[] = {{"LanguageFrench", {"Jouer", "Quitter", "Langue"}},
                 {"LanguageGerman", {"Spielen", "Beenden", "Sprache"}},
                 {"LanguageSpanish", {"Jugar", "Salir", "Idioma"}},
                 {"LanguageEnglish", {"Play", "Quit", "Language"}},
                 {"LanguageGerman", {"Spielen", "Beenden", "Sprache"}}};
    for (const auto& c : cases) {
        Press(c.button);
        Step();
        EXPECT_EQ(Labels(), c.labels) << c.button;
    }
    EXPECT_EQ(LabelOf("LanguageFrench"), "Français") << "language buttons show their own names";

    RestartRuntime();
    LoadMenu();
    // German can come only from the stored choice here, as the system language was set to English
    // again.
    EXPECT_EQ(GlobalLocalisation::Language(), "German");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Spielen", "Beenden", "Sprache"}));
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(MenuTest, LabelsCostNothingInFramesWithoutAChange)
{
    // A mask of 0 means the type has no per-frame hooks. Adding one breaks the build rather than
    // quietly slowing down each frame.
    static_assert(Engine::FrameHookMaskOf<LocaliseText>() == 0, "a label must not run every frame");
    LoadMenu();
    // Without frame hooks the label must still have received its text.
    EXPECT_EQ(LabelOf("Play"), "Play");
}

} // namespace
