/*
 * Checks the UIHelper calls that find a child of a given object by name and change a widget on it.
 * The fixture builds one Root with three children: Shown carries the four widgets, Hidden has a
 * text but is inactive, and Bare has no widget. The text test reads success from the returned
 * bool, while the other test reads the widgets back and then looks for an empty log.
 */
#include "Brantel/UI/Other/UIHelper.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "support/BrantelTest.h"

using Brantel::UI::Other::UIHelper;
using Engine::GameObject;

namespace {

// The framework's own texts come from its resources folder.
class UIHelperTest : public Testing::BrantelTest {
protected:
    UIHelperTest() : BrantelTest({Brantel::FrameworkResourcesRoot()}) {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        // The localised lookup below expects the English word "Cancel", so the language is fixed
        // here rather than left to the machine running the test.
        Engine::Application::SetSystemLanguage("English");
        root = GameObject::Create("Root");
        GameObject* shown = GameObject::Create("Shown", root->transform());
        shown->AddComponent<Engine::Text>();
        shown->AddComponent<Engine::Image>();
        shown->AddComponent<Engine::Toggle>();
        shown->AddComponent<Engine::Slider>();
        hidden = GameObject::Create("Hidden", root->transform());
        hidden->AddComponent<Engine::Text>()->SetText("before");
        // Deactivated only after its text is set, so the object differs from Shown in being
        // inactive and not in lacking a Text.
        hidden->SetActive(false);
        GameObject::Create("Bare", root->transform());
    }
    GameObject* root = nullptr;
    GameObject* hidden = nullptr;
};

TEST_F(UIHelperTest, SetsTextOnlyWhereAChildWithATextWidgetIsFound)
{
    struct Case {
        const char* child;
        bool includeInactive;
        bool found;
    };
    // Hidden appears twice, differing only in includeInactive, which shows that the flag alone
    // decides the result. Bare and Missing pass true, so their failure can't be blamed on
    // inactivity.
    const Case cases[] = {
        {"Shown", false, true}, {"Hidden", false, false}, {"Hidden", true, true},
        {"Bare", true, false},  {"Missing", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIHelper::SetTextOnChildGameObject(root, c.child, "after", c.includeInactive), c.found)
            << c.child << " " << c.includeInactive;
    }
    EXPECT_EQ(hidden->GetComponent<Engine::Text>()->text(), "after");

    EXPECT_TRUE(UIHelper::SetTextOnChildGameObjectLocalised(root, "Shown", "Button.Cancel"));
    // Children keep their creation order, so index 0 is Shown.
    auto* shownText = root->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(shownText->text(), "Cancel");
    EXPECT_TRUE(UIHelper::SetTextOnChildGameObjectLocalised(root, "Shown", "No.Such.Key"));
    EXPECT_EQ(shownText->text(), "No.Such.Key") << "a missing text shows its key";
    // Without the inactive flag the localised call skips Hidden, just as the plain call does when
    // given false.
    EXPECT_FALSE(UIHelper::SetTextOnChildGameObjectLocalised(root, "Hidden", "Button.Cancel"));
}

TEST_F(UIHelperTest, SetsPictureColourToggleAndSlider)
{
    GameObject* shown = root->transform()->GetChild(0)->gameObject();
    UIHelper::SetImageColorOnChildGameObject(root, "Shown", Engine::Color(1, 0, 0, 1));
    UIHelper::SetToggleStateOnChildGameObject(root, "Shown", false);
    UIHelper::SetSliderValueOnChildGameObject(root, "Shown", 0.25f);
    // Red has a green part of 0, so this one channel is enough to see that the colour arrived.
    EXPECT_EQ(shown->GetComponent<Engine::Image>()->color().g, 0.0f);
    EXPECT_FALSE(shown->GetComponent<Engine::Toggle>()->isOn());
    EXPECT_FLOAT_EQ(shown->GetComponent<Engine::Slider>()->value(), 0.25f);

    // Children without the widget, or not found, are left alone without complaint.
    UIHelper::SetImageColorOnChildGameObject(root, "Bare", Engine::Color(1, 0, 0, 1), true);
    UIHelper::SetSliderValueOnChildGameObject(root, "Missing", 0.5f, true);
    UIHelper::SetSpriteOnChildGameObject(root, "Missing", {}, true);
    // The log is counted over the whole test, so the successful calls above must be silent as
    // well.
    EXPECT_EQ(log().entries().size(), 0u) << log().Dump();
}

} // namespace
