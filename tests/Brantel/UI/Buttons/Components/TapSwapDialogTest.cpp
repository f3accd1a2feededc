/*
 * Tests a component that swaps one dialog for another when the player taps anywhere outside its
 * blocking objects. Scripted pointer input drives it one frame at a time. The outcome depends on
 * whether the source is shown, where the tap lands and how many dialogs the manager counts as
 * open. The source here is visible from the file without having been counted, which is why the
 * first tap can swap it.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/UI/Buttons/Components/OnMouseClickOrTapSwapDialogInstance.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "support/BrantelTest.h"

#include <string>

using Brantel::UI::Buttons::Components::OnMouseClickOrTapSwapDialogInstance;
using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::DialogManager;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// tests/fixtures/buttons/TapSwap.scene.json: an intro dialog whose body is active from the start,
// a help dialog it swaps to on a tap, and a skip panel on the intro that swallows taps.
class TapSwapDialogTest : public Testing::BrantelTest {
protected:
    TapSwapDialogTest() : BrantelTest({Testing::FixturePath("buttons"), Brantel::FrameworkResourcesRoot()}) {}

    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        Engine::Application::SetSystemLanguage("English");
        // The taps use pixel positions, so the screen size must be fixed for the skip panel to lie
        // where the tests expect it.
        Engine::Screen::SetSize(800, 600);
    }

    void SetUp() override
    {
        BrantelTest::SetUp();
        ASSERT_TRUE(runtime().LoadSceneNow("TapSwap")) << log().Dump();
        script = &ScriptInput();
        manager = GameObject::Find("Dialogs")->GetComponent<DialogManager>();
        intro = GameObject::Find("Intro")->GetComponent<DialogInstance>();
        help = GameObject::Find("Help")->GetComponent<DialogInstance>();
        // Stops before the members are used; the test body does not run if one of them is missing.
        ASSERT_TRUE(manager && intro && help);
        // One frame passes before the first tap, so the components are running when input arrives.
        Step();
    }

    // Press and release fall in separate frames, so the component sees a complete tap and not both
    // changes at once.
    void Tap(Vector2 at)
    {
        script->PressPointer(at);
        Step();
        script->ReleasePointer(at);
        Step();
    }

    Engine::ScriptedInput* script = nullptr;
    DialogManager* manager = nullptr;
    DialogInstance* intro = nullptr;
    DialogInstance* help = nullptr;
};

TEST_F(TapSwapDialogTest, TheFileSetsSourceTargetAndBlockingObjects)
{
    auto* tap = GameObject::Find("TapToContinue")->GetComponent<OnMouseClickOrTapSwapDialogInstance>();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->Source.get(), intro);
    EXPECT_EQ(tap->Target.get(), help);
    // Asserted because the next line reads the first element.
    ASSERT_EQ(tap->BlockingGameObjects.size(), 1u);
    EXPECT_EQ(tap->BlockingGameObjects[0]->name(), "SkipPanel");
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(TapSwapDialogTest, ASourceActiveFromTheStartIsSwappedByTheFirstTapAnywhere)
{
    ASSERT_TRUE(intro->IsShown()) << "its body is active in the file";
    ASSERT_EQ(manager->Count(), 0) << "nothing was opened with Show";
    Tap({600, 400});
    EXPECT_FALSE(intro->IsShown());
    // The body is the first child; hiding it is what closes the dialog, while the Intro object
    // itself can still be found.
    EXPECT_FALSE(GameObject::Find("Intro")->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(help->IsShown());
    EXPECT_TRUE(help->Target->activeSelf());
    EXPECT_EQ(manager->Count(), 1) << "the uncounted source leaves only the target counted";

    // Closing the counted target brings the count back to 0, so an open dialog cannot be the
    // reason why the next tap does nothing.
    help->Done();
    EXPECT_EQ(manager->Count(), 0);
    Tap({600, 400});
    EXPECT_FALSE(help->IsShown()) << "the source is no longer shown";
}

TEST_F(TapSwapDialogTest, ATapOnABlockingObjectDoesNothing)
{
    // Y grows upwards: on a screen 600 high, 550 is near the top.
    Tap({100, 550}); // on the skip panel at the top left
    EXPECT_TRUE(intro->IsShown());
    EXPECT_FALSE(help->IsShown());
    // The blocked tap must leave the component ready, so a later one elsewhere still works.
    Tap({600, 100});
    EXPECT_TRUE(help->IsShown()) << "a tap beside the panel still swaps";
}

TEST_F(TapSwapDialogTest, ASourceOpenedWithShowCountsAsAnOpenDialogSoATapDoesNothing)
{
    intro->Done(); // closes the body that was active from the start
    ASSERT_FALSE(intro->IsShown());
    EXPECT_EQ(manager->Count(), 0) << "closing what was never counted leaves the count alone";
    Tap({600, 400});
    EXPECT_FALSE(help->IsShown()) << "the source is not shown";

    // Show counts the dialog, unlike the body that was active in the file. With the count at 1 the
    // tap is ignored, even though the source is visible.
    intro->Show();
    ASSERT_EQ(manager->Count(), 1);
    Tap({600, 400});
    EXPECT_TRUE(intro->IsShown());
    EXPECT_FALSE(help->IsShown());
    EXPECT_EQ(manager->Count(), 1);
}

TEST_F(TapSwapDialogTest, WithoutADialogManagerTheTapStillSwaps)
{
    // The manager pointer must not be used after this. With no instance there is no count of open
    // dialogs to hold the tap back.
    Engine::Object::DestroyImmediate(manager->gameObject());
    ASSERT_EQ(DialogManager::Instance(), nullptr);
    Tap({600, 400});
    EXPECT_TRUE(help->IsShown());
}

} // namespace
