/*
 * Checks how the event system picks the graphic under the pointer and which events it sends, in
 * which order. Pictures with an EventRecorder write entries such as "Down:Button" to a shared
 * list, and Take hands over what has gathered since the last call. Each test therefore moves the
 * scripted pointer, steps a frame and compares one batch at a time. The last two tests look at
 * what a Button and a 3D shape make of the same input.
 */
#include "Engine/Input/PointerEvents.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"

#include "UITest.h"

using namespace Engine;
using namespace UITesting;

namespace {

class EventSystemTest : public UITest {
protected:
    GameObject* Target(const char* name, Vector2 size, Vector2 position = {0, 0}, Transform* parent = nullptr)
    {
        Image* image = Picture(name, size, position, parent);
        image->gameObject()->AddComponent<EventRecorder>();
        return image->gameObject();
    }
    std::vector<std::string> HitNames(Vector2 at)
    {
        std::vector<std::string> names;
        // The order of the hits is kept, front to back, because the tests compare it.
        for (const RaycastResult& r : EventSystem::RaycastAll(at))
            names.push_back(r.gameObject->name());
        return names;
    }
};

class ShapeRecorder : public MonoBehaviour {
public:
    void OnMouseDown() override { ++downs; }
    int downs = 0;
};

} // namespace

TEST_F(EventSystemTest, RayCastListsTheTopMostGraphicFirst)
{
    // Pictures are placed around the screen centre (400, 300), so Back spans 250 to 550 in x,
    // Front 350 to 450 and Sibling 400 to 500. The centre touches all three, while (300, 300)
    // touches Back alone. Glass and Hidden also cover the centre but must not be listed: one is no
    // raycast target, the other is inactive.
    GameObject* back = Target("Back", {300, 300});
    Target("Front", {100, 100}, {0, 0}, back->transform());
    Target("Sibling", {100, 100}, {50, 0});
    Picture("Glass", {50, 50})->SetRaycastTarget(false);
    Target("Hidden", {400, 400})->SetActive(false);

    EXPECT_EQ(HitNames(kCentre), (Calls{"Sibling", "Front", "Back"}));
    EXPECT_EQ(HitNames({300, 300}), (Calls{"Back"}));
    EXPECT_EQ(HitNames({10, 10}), Calls{});

    // A canvas with a higher sorting order is on top of the first one.
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    Target("Popup", {20, 20}, {0, 0}, overlay->transform());
    EXPECT_EQ(HitNames(kCentre), (Calls{"Popup", "Sibling", "Front", "Back"}));
    // With order 10 against 5 the first canvas moves in front as a whole, and the order inside it
    // stays the same.
    canvas->SetSortingOrder(10);
    EXPECT_EQ(HitNames(kCentre), (Calls{"Sibling", "Front", "Back", "Popup"}));
}

TEST_F(EventSystemTest, EnterExitDownUpAndClickArriveInOrder)
{
    GameObject* panel = Target("Panel", {400, 400});
    Target("Button", {100, 100}, {0, 0}, panel->transform());

    script->MovePointer({250, 300}); // panel only
    Step();
    EXPECT_EQ(Take(), Calls{"Enter:Panel"});
    script->MovePointer(kCentre);
    Step();
    // There is no Exit:Panel: the button is a child of the panel, so the pointer counts as still
    // inside the panel.
    EXPECT_EQ(Take(), Calls{"Enter:Button"});
    script->PressPointer(kCentre);
    Step();
    EXPECT_EQ(Take(), (Calls{"Select:Button", "Down:Button"}));
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), (Calls{"Up:Button", "Click:Button"}));

    // Released elsewhere: up goes to the pressed object, no click.
    script->PressPointer(kCentre);
    Step();
    script->MovePointer({250, 300});
    Step();
    script->ReleasePointer({250, 300});
    Step();
    // No Select this time, since the button is still selected from the first click, and no second
    // Enter:Panel, since the panel was never left.
    EXPECT_EQ(Take(), (Calls{"Down:Button", "Exit:Button", "Up:Button"}));

    script->MovePointer({10, 10});
    Step();
    EXPECT_EQ(Take(), Calls{"Exit:Panel"});
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects)
{
    GameObject* a = Target("A", {100, 100}, {-200, 0});
    Target("B", {100, 100}, {200, 0});
    Tap({200, 300});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), a);
    // Drops the events of the first tap so that the next list holds only those of the second.
    Take();
    Tap({600, 300});
    // The hover events come first, then the old selection is cleared before the new one is set,
    // and only then does the press arrive.
    EXPECT_EQ(Take(), (Calls{"Exit:A", "Enter:B", "Deselect:A", "Select:B", "Down:B", "Up:B", "Click:B"}));
    Tap({400, 550}); // nothing there
    EXPECT_EQ(Take(), (Calls{"Exit:B", "Deselect:B"}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);

    eventSystem->SetSelectedGameObject(a);
    EXPECT_EQ(Take(), Calls{"Select:A"});
    eventSystem->SetSelectedGameObject(a);
    EXPECT_EQ(Take(), Calls{}) << "selecting the selection again sends nothing";
}

TEST_F(EventSystemTest, ButtonRunsItsBoundCallsAndTintsItsGraphic)
{
    Image* image = Picture("Button", {200, 80});
    auto* button = image->gameObject()->AddComponent<Button>();
    GameObject* lamp = GameObject::Create("Lamp");
    // A bound call names its type and method as text and carries its argument, unlike the listener
    // below, which is plain code. One click must run both.
    button->onClick.AddCall({lamp, "Engine.GameObject", "SetActive", MethodArgument(false)});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ASSERT_EQ(button->targetGraphic().get(), image);

    script->MovePointer(kCentre);
    Step();
    EXPECT_EQ(image->tintColor(), button->colors().highlightedColor);
    script->PressPointer(kCentre);
    Step();
    EXPECT_EQ(image->tintColor(), button->colors().pressedColor);
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(clicks, 1);
    // The pointer is still over the button, so this shows that the selected colour wins over the
    // highlighted one after a click.
    EXPECT_EQ(image->tintColor(), button->colors().selectedColor);

    button->SetInteractable(false);
    // The tint changes at once, without a step.
    EXPECT_EQ(image->tintColor(), button->colors().disabledColor);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "a button that is not interactable does not click";
    EXPECT_EQ(image->tintColor(), button->colors().disabledColor);
}

TEST_F(EventSystemTest, InteractiveUiBlocksPressesOnShapesBehindIt)
{
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The camera looks from z = -10 at the cube in the origin, which puts the cube behind the
    // centre of the screen, where every tap lands.
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographic(true);
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<BoxCollider>();
    auto* shape = cube->AddComponent<ShapeRecorder>();

    // The picture can be hit by a ray cast but has no component that handles pointer events, so
    // the press goes through to the cube.
    Image* decoration = Picture("Decoration", {300, 300});
    Tap(kCentre);
    EXPECT_EQ(shape->downs, 1) << "a picture that takes no pointer events does not block";

    GameObject* button = Picture("Button", {100, 100})->gameObject();
    button->AddComponent<Button>();
    Tap(kCentre);
    // Still 1 from the first tap: the second press stopped at the button.
    EXPECT_EQ(shape->downs, 1) << "the button is over the cube";
    EXPECT_TRUE(EventSystem::IsPointerOverInteractiveUi(kCentre));

    // With the button inactive the cube can be pressed again, which shows that the block came from
    // the button and left nothing behind.
    button->SetActive(false);
    decoration->SetRaycastTarget(false);
    Tap(kCentre);
    EXPECT_EQ(shape->downs, 2);
}
