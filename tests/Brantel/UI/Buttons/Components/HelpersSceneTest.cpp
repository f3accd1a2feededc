/*
 * Loads one scene file that holds the button helpers and conditions and checks that their fields
 * arrive from the file and take effect. The scene is loaded, stepped through one frame, and then
 * read by object name. Language and screen density are fixed beforehand because texts, conditions
 * and sizes can depend on them.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadUrl.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickPauseLevel.h"
#include "Brantel/UI/Buttons/Components/SyncStateTextColors.h"
#include "Brantel/UI/Other/Components/ScrollRectEnsureVisible.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <map>
#include <string>

using Engine::GameObject;
using namespace Brantel::UI::Buttons::Components;

namespace {

// tests/fixtures/buttons/Helpers.scene.json: every button form, helper and condition of the
// framework as a designer places them by hand.
class HelpersSceneTest : public Testing::BrantelTest {
protected:
    // Two resource roots are needed: the fixture folder for the scene and the framework's own
    // folder for what it refers to.
    HelpersSceneTest() : BrantelTest({Testing::FixturePath("buttons"), Brantel::FrameworkResourcesRoot()}) {}

    // Set here rather than in the test so that the values are in place before a scene loads, and
    // again for a newly created runtime.
    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        Engine::Application::SetSystemLanguage("English");
        Engine::Screen::SetDpi(160);
    }

    template <class T>
    static T* On(const std::string& object)
    {
        // Gives null for a missing object, so a caller can assert on the result instead of
        // crashing.
        GameObject* go = GameObject::Find(object);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Unlike On, this needs the object and its Text to exist, as the result is used unchecked.
    static std::string TextOf(const std::string& object) { return On<Engine::Text>(object)->text(); }
};

TEST_F(HelpersSceneTest, EveryComponentReadsItsFieldsAndWorksFromTheFile)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Helpers")) << log().Dump();
    // Found while active: the conditions may hide them at the first frame.
    std::map<std::string, Engine::Ref<GameObject>> shown;
    for (const char* name : {"FrenchNews", "LanguageChoice", "RatePrompt", "Veteran"}) {
        shown[name] = Engine::Ref<GameObject>(GameObject::Find(name));
        ASSERT_TRUE(shown[name]) << name;
    }
    Step();
    // A field name or reference that the loader cannot handle would be expected to show up in the
    // log, so warnings count as well.
    EXPECT_EQ(log().Count(Engine::LogType::Error) + log().Count(Engine::LogType::Warning), 0) << log().Dump();

    auto* url = On<OnButtonClickLoadUrl>("Website");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->AndroidUrl, "https://example.org/colours");
    EXPECT_EQ(url->IOsUrl, "https://example.org/ios");
    EXPECT_FLOAT_EQ(On<OnButtonClickPauseLevel>("Pause")->TimeScale, 0.1f);
    // The division gives 147.5 and the layout uses whole units, rounding down to 147.
    EXPECT_EQ(On<Engine::GridLayoutGroup>("Levels")->cellSize.x, 147) << "(640 - 10 x 5) / 4";
    // The two tabs must end up with one common font size.
    EXPECT_EQ(On<Engine::Text>("TabOne")->fontSize(), On<Engine::Text>("TabTwo")->fontSize());
    EXPECT_EQ(TextOf("Clock"), "Time left: 90");
    EXPECT_EQ(TextOf("Title"), "PLAY");
    ASSERT_NE(On<Brantel::UI::Other::Components::ScrollRectEnsureVisible>("List"), nullptr);
    EXPECT_TRUE(On<Brantel::UI::Other::Components::ScrollRectEnsureVisible>("List")->Viewport);

    // The system language is English, so the object meant for French stays hidden.
    EXPECT_FALSE(shown["FrenchNews"]->activeSelf());
    EXPECT_TRUE(shown["LanguageChoice"]->activeSelf());
    EXPECT_FALSE(shown["RatePrompt"]->activeSelf()) << "the first start is not a third";
    EXPECT_FALSE(shown["Veteran"]->activeSelf());

    // The text colours follow the pointer over the button.
    Engine::PointerEventData pointer;
    // The handler is called directly with a default event; no pointer is moved. Both the text
    // colour and the outline colour must change.
    On<SyncStateTextColors>("Website")->OnPointerEnter(pointer);
    EXPECT_EQ(On<Engine::Text>("Label")->color(), Engine::Color(1, 0.9f, 0.2f, 1));
    EXPECT_EQ(On<Engine::Outline>("Label")->effectColor(), Engine::Color(0.2f, 0.1f, 0, 1));
}

} // namespace
