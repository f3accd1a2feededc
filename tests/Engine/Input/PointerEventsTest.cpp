/*
 * Checks which OnMouse hooks objects receive as a scripted pointer moves, presses and releases
 * over them. The fixture sets up an orthographic main camera with known pixel sizes, and a
 * recorder behaviour writes each hook call with its object's name into one list. A test queues
 * pointer events, steps the engine and takes the list, so both the calls and their order are
 * compared. The cases cover hover, dragging, picking by depth and layer, blocking by UI, and hooks
 * that destroy their own object.
 */
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Rendering/Camera.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Recorders are made by AddComponent, which is given no arguments here, so they reach the running
// test's list through this pointer.
std::vector<std::string>* g_calls = nullptr;

class PointerRecorder : public MonoBehaviour {
public:
    void Note(const char* what)
    {
        if (g_calls)
            g_calls->push_back(std::string(what) + ":" + gameObject()->name());
    }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("UpAsButton"); }
};

class PointerEventsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls = &calls;
        Screen::SetSize(1280, 720);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographic(true); // 5 units up from the centre = 360 px: 72 px per unit
        script = &ScriptInput();
    }
    // The pointer is cleared after the base teardown, so hooks that run while objects go away
    // still find the list. It must be cleared, because the list is a member of the fixture and
    // dies with it.
    void TearDown() override
    {
        EngineTest::TearDown();
        g_calls = nullptr;
    }
    GameObject* Box(const char* name, Vector3 position)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>();
        go->AddComponent<PointerRecorder>();
        return go;
    }
    // Returns the calls so far and leaves the list empty, so each check covers just the steps
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // The middle of the 1280 by 720 screen, which looks straight at x = 0, y = 0.
    static constexpr Vector2 kCentre{640, 360};
    // Three units to the right, 216 px. A unit box at the centre ends 36 px from the middle, so
    // this point is well clear of it.
    static constexpr Vector2 kAside{640 + 72 * 3, 360};
    Camera* camera = nullptr;
    ScriptedInput* script = nullptr;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(PointerEventsTest, HoverPressDragAndRelease)
{
    Box("Cube", {0, 0, 0});
    script->MovePointer(kAside);
    Step();
    EXPECT_EQ(Take(), Calls{});
    script->MovePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), Calls{"Enter:Cube"});
    script->PressPointer(kCentre);
    Step();
    EXPECT_EQ(Take(), Calls{"Down:Cube"});
    // Drag comes in each frame the button stays held, even when the pointer rests. The frame of
    // the press itself gives Down alone.
    Step(2);
    EXPECT_EQ(Take(), (Calls{"Drag:Cube", "Drag:Cube"}));
    script->MovePointer(kCentre + Vector2(10, 0));
    Step();
    EXPECT_EQ(Take(), Calls{"Drag:Cube"}) << "still over it";
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), (Calls{"Up:Cube", "UpAsButton:Cube"}));

    // A press that leaves the object keeps dragging it and ends without the button call.
    script->PressPointer(kCentre);
    Step();
    script->MovePointer(kAside);
    Step();
    script->ReleasePointer(kAside);
    Step();
    EXPECT_EQ(Take(), (Calls{"Down:Cube", "Exit:Cube", "Drag:Cube", "Up:Cube"}));

    // A press that starts elsewhere gives the object nothing but hover.
    script->PressPointer(kAside);
    Step();
    script->MovePointer(kCentre);
    Step();
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), Calls{"Enter:Cube"});
}

TEST_F(PointerEventsTest, TheNearestShapeThroughTheMainCameraIsPicked)
{
    // The three objects lie on the line through the screen centre at depths 5, 0 and -2. The
    // camera looks from z = -10, so the 2D sprite is nearest and must win over the 3D boxes: both
    // kinds of shape are compared by the same distance.
    Box("Back", {0, 0, 5});
    GameObject* front = Box("Front", {0, 0, 0});
    GameObject* flat = GameObject::Create("Sprite");
    flat->transform()->SetPosition({0, 0, -2});
    flat->AddComponent<CircleCollider2D>();
    flat->AddComponent<PointerRecorder>();

    script->PressPointer(kCentre);
    Step();
    EXPECT_EQ(Take(), (Calls{"Enter:Sprite", "Down:Sprite"}));
    script->ReleasePointer(kCentre);
    flat->SetActive(false);
    Step();
    // The sprite went inactive: it gets its Up (it was pressed) but only active behaviours hear,
    // so nothing from it; the cube in front is hovered now.
    EXPECT_EQ(Take(), Calls{"Enter:Front"});

    // Layers outside the camera's culling mask are not picked.
    front->SetLayer(4);
    camera->SetCullingMask(~(1 << 4));
    Step();
    EXPECT_EQ(Take(), (Calls{"Exit:Front", "Enter:Back"}));

    // No main camera, no picking.
    camera->gameObject()->SetTag("Untagged");
    Step();
    EXPECT_EQ(Take(), Calls{"Exit:Back"});
}

TEST_F(PointerEventsTest, PointerOverUiBlocksHoverAndNewPressesButNotAPressUnderWay)
{
    Box("Cube", {0, 0, 0});
    bool overUi = true;
    // The callback reads the flag by reference, so the test can turn the UI on and off between
    // steps.
    PointerEvents::SetPointerOverUi([&overUi](Vector2) { return overUi; });
    script->PressPointer(kCentre);
    Step();
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), Calls{});

    overUi = false;
    script->PressPointer(kCentre);
    Step();
    // The UI now covers a press that has already begun. The hover ends with Exit, but Drag and Up
    // still reach the cube. There is no UpAsButton, because the cube is not hovered at the
    // release.
    overUi = true;
    Step();
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), (Calls{"Enter:Cube", "Down:Cube", "Exit:Cube", "Drag:Cube", "Up:Cube"}));
}

TEST_F(PointerEventsTest, OnlyEnabledBehavioursHearAndHooksMayDestroyTheirObject)
{
    GameObject* cube = Box("Cube", {0, 0, 0});
    cube->GetComponent<PointerRecorder>()->SetEnabled(false);
    script->PressPointer(kCentre);
    Step();
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_EQ(Take(), Calls{});

    // Destroys its own object from inside the hook, while the dispatch to that object's behaviours
    // is still under way.
    struct SelfDestroy : MonoBehaviour {
        void OnMouseDown() override { Object::DestroyImmediate(gameObject()); }
    };
    cube->AddComponent<SelfDestroy>();
    cube->GetComponent<PointerRecorder>()->SetEnabled(true);
    script->PressPointer(kCentre);
    Step();
    EXPECT_EQ(GameObject::Find("Cube"), nullptr);
    script->ReleasePointer(kCentre);
    Step(2);
    // The pressed object died before the release. The press must be forgotten too, or the release
    // would be sent to an object that is gone.
    EXPECT_EQ(InputSystem::Current()->pointerEvents().pressed(), nullptr);
}

TEST_F(PointerEventsTest, DownAndUpInOneFrameIsAClick)
{
    Box("Cube", {0, 0, 0});
    // Press and release arrive in one step. Hover is settled before the press is sent, so Enter
    // comes first even though the pointer was never moved there on its own.
    ScriptInput(R"([{"type": "tap", "x": 640, "y": 360, "duration": 0}])");
    Step();
    EXPECT_EQ(Take(), (Calls{"Enter:Cube", "Down:Cube", "Up:Cube", "UpAsButton:Cube"}));
}

} // namespace
