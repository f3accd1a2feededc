/*
 * Drives the input components with scripted taps and keys and checks which scene they load,
 * whether they quit, and where the pointer is projected. Scene loads are observed through a
 * counter component that increments a global when it awakes in the target scene, so a test can
 * tell one load from two. Screen size is fixed at 800 by 600 because the tap positions and the
 * projection test depend on it. Input is set first and then seen by the components when Step runs
 * a frame.
 */
#include "Brantel/Input/Components/OnButtonLoadScene.h"
#include "Brantel/Input/Components/OnEscape.h"
#include "Brantel/Input/Components/OnMouseClickOrTap.h"
#include "Brantel/Input/InputHelper.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

#include "support/BrantelTest.h"

using namespace Brantel::Input::Components;
using Brantel::Input::InputHelper;
using Brantel::UI::Dialogs::Components::DialogManager;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// Lives outside the fixture because the counting component is created by the scene load, where no
// test can hand it a pointer. It is reset for each new runtime.
int g_nextSceneLoads = 0;

// Counts how often the target scene was loaded.
class LoadCounter : public Engine::MonoBehaviour {
public:
    void Awake() override { ++g_nextSceneLoads; }
};

// Gives the counter a registered type name, so that scene data can refer to it by that name.
void RegisterInputTestTypes(Engine::TypeRegistry& registry)
{
    registry.Class<LoadCounter, Engine::MonoBehaviour>("InputTests.LoadCounter");
}

class InputComponentsTest : public Testing::BrantelTest {
protected:
    InputComponentsTest() : BrantelTest({Testing::FixturePath("helpers")}) {}

    // Runs before a test body loads anything: the counter type has to be registered before a scene
    // that uses it is loaded, and the count has to start at 0.
    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        Engine::TypeRegistry::Current().RegisterLibrary("InputTests", &RegisterInputTestTypes);
        g_nextSceneLoads = 0;
        Engine::Screen::SetSize(800, 600);
    }

    /// The tap scene: a game manager, a canvas with a "Panel" picture at the top left, an event
    /// system, and the tap loader with the panel as its blocking object.
    void LoadTapScene()
    {
        ASSERT_TRUE(runtime().LoadSceneNow("TapToStart")) << log().Dump();
        script = &ScriptInput();
        ASSERT_NE(GameObject::Find("Panel"), nullptr);
    }

    // Press and release fall in separate frames, so components see a pointer that goes down in one
    // frame and up in the next.
    void Tap(Vector2 at)
    {
        script->PressPointer(at);
        Step();
        script->ReleasePointer(at);
        Step();
    }

    std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene().name(); }

    Engine::ScriptedInput* script = nullptr;
};

TEST_F(InputComponentsTest, TapLoadsTheSceneUnlessADialogIsShownOrItLandsOnABlockingElement)
{
    LoadTapScene();
    // Screen y grows upwards from the bottom, so 550 of 600 is 50 pixels below the top edge,
    // inside the panel at the top left.
    Tap({100, 550}); // on the panel
    EXPECT_EQ(g_nextSceneLoads, 0);

    runtime().BeginBatch();
    auto* dialogs = GameObject::Create("DialogManager")->AddComponent<DialogManager>();
    runtime().EndBatch();
    // A count of 1 stands for an open dialog. The tap position that follows is clear of the panel,
    // so the dialog count alone can be what stops the load; the same tap succeeds once the count
    // is back to 0.
    dialogs->SetCount(1);
    Tap({600, 100});
    EXPECT_EQ(g_nextSceneLoads, 0) << "a dialog is shown";

    dialogs->SetCount(0);
    Tap({600, 100});
    EXPECT_EQ(g_nextSceneLoads, 1);
    EXPECT_EQ(ActiveScene(), "Next");
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(InputComponentsTest, BlockingObjectsChildrenBlockTooAndWithoutListEverythingLoads)
{
    LoadTapScene();
    Tap({250, 580}); // on the badge, a child of the panel outside its rectangle
    EXPECT_EQ(g_nextSceneLoads, 0);
    // With the blocking list empty, a tap at a point on the panel is no longer held back and loads
    // the scene.
    GameObject::Find("Tap")->GetComponent<OnMouseClickOrTapLoadScene>()->BlockingGameObjects.clear();
    Tap({100, 550});
    EXPECT_EQ(g_nextSceneLoads, 1);
}

TEST_F(InputComponentsTest, DeprecatedFormsWarnAndStillWork)
{
    script = &ScriptInput();
    // Batching holds back the creation calls until EndBatch, so both scene names are set before
    // the components start up.
    runtime().BeginBatch();
    GameObject* object = GameObject::Create("Old");
    object->AddComponent<OnMouseClickOrTapLoadLevel>()->SceneName = "Next";
    object->AddComponent<OnEscapeLoadLevel>()->SceneName = "Next";
    runtime().EndBatch();
    EXPECT_EQ(log().Count(Engine::LogType::Warning, "OnMouseClickOrTapLoadLevel is deprecated and will be removed. "
                                                    "Replace it with OnMouseClickOrTapLoadScene"),
              1);
    EXPECT_EQ(log().Count(Engine::LogType::Warning,
                          "OnEscapeLoadLevel is deprecated and will be removed. Replace it with OnEscapeLoadScene"),
              1);
    Tap({400, 300});
    EXPECT_EQ(g_nextSceneLoads, 1);

    // The tap has already loaded another scene, so the escape form is tried on a fresh object. The
    // warning counts were checked earlier, before this second component could add to them.
    runtime().BeginBatch();
    GameObject::Create("Old")->AddComponent<OnEscapeLoadLevel>()->SceneName = "Next";
    runtime().EndBatch();
    script->PressKey(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(g_nextSceneLoads, 2);
}

TEST_F(InputComponentsTest, TwoListedButtonsInOneFrameLoadOnce)
{
    script = &ScriptInput();
    auto* loader = GameObject::Create("Buttons")->AddComponent<OnButtonLoadScene>();
    loader->ButtonNames = {"Jump", "Submit"};
    loader->SceneName = "Next";
    Step();
    // Both keys go down before the same step, so the two listed buttons fire in one frame. The
    // count must then be 1, not 2.
    script->PressKey(Engine::KeyCode::Space);
    script->PressKey(Engine::KeyCode::Return);
    Step(2);
    EXPECT_EQ(g_nextSceneLoads, 1);
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(InputComponentsTest, EscapeLoadsOrQuits)
{
    script = &ScriptInput();
    GameObject::Create("Back")->AddComponent<OnEscapeLoadScene>()->SceneName = "Next";
    Step(3);
    EXPECT_EQ(g_nextSceneLoads, 0);
    script->PressKey(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(g_nextSceneLoads, 1);

    // Counts quit callbacks on the same object as the quitting component, which lets the test
    // observe a quit request without the process ending.
    struct QuitRecorder : Engine::MonoBehaviour {
        void OnApplicationQuit() override { ++quits; }
        int quits = 0;
    };
    GameObject* object = GameObject::Create("Quit");
    object->AddComponent<OnEscapeQuit>();
    auto* recorder = object->AddComponent<QuitRecorder>();
    // Escape is still held from the first half of the test. It must be released for a frame, or
    // the later PressKey would not be a new press.
    script->ReleaseKey(Engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(recorder->quits, 0);
    script->PressKey(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(recorder->quits, 1);
}

TEST_F(InputComponentsTest, InputHelperProjectsThePointer)
{
    script = &ScriptInput();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The camera is 10 above the origin and pitched 90 degrees, so it looks straight down. The
    // pointer at 400, 300 is the centre of the screen, so its ray runs along negative y and meets
    // the plane at height 2 after 8 units, at 0, 2, 0.
    cameraObject->transform()->SetPosition({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    cameraObject->AddComponent<Engine::Camera>();
    script->MovePointer({400, 300});
    Step();
    const Engine::Vector3 ground = InputHelper::GetMousePositionOnXzPlane(2);
    EXPECT_NEAR(ground.x, 0, 1e-3f);
    EXPECT_NEAR(ground.y, 2, 1e-3f);
    EXPECT_NEAR(ground.z, 0, 1e-3f);
    // This plane's normal is the z axis, at right angles to the downward ray, so the two never
    // meet and the helper returns the zero vector.
    const Engine::Vector3 wall =
        InputHelper::GetMousePositionOnPlane(Engine::Plane({0, 0, 1}, Engine::Vector3(0, 0, 5)));
    EXPECT_EQ(wall, Engine::Vector3(0, 0, 0)) << "the ray runs along the wall";
}

} // namespace
