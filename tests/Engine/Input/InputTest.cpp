/*
 * Checks what the static Input queries answer after events have been delivered. The tests mostly
 * install a ScriptedInput through ScriptInput, advance the engine with Step and then ask Input.
 * Down, up and axis values belong to a single frame, so the number of steps between an event and
 * its check matters. Other tests cover the answers when no input is installed, and the messages
 * logged for scripts that cannot be used.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Scripted/ScriptedInput.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class InputTest : public Testing::EngineTest {};

// One frame's view of the primary button and escape, for comparing sequences.
std::string Frame()
{
    // Each query has a fixed place: down, held and up for the button in capitals, then the same
    // for escape in small letters. "DH----" is the frame of a button press and "--U---" that of
    // its release.
    std::string s;
    s += Input::GetMouseButtonDown(0) ? "D" : "-";
    s += Input::GetMouseButton(0) ? "H" : "-";
    s += Input::GetMouseButtonUp(0) ? "U" : "-";
    s += Input::GetKeyDown(KeyCode::Escape) ? "d" : "-";
    s += Input::GetKey(KeyCode::Escape) ? "h" : "-";
    s += Input::GetKeyUp(KeyCode::Escape) ? "u" : "-";
    return s;
}

TEST_F(InputTest, WithoutAnInputSystemEverythingIsIdle)
{
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(0));
    EXPECT_EQ(Frame(), "------");
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScriptedEventsArriveInTheFrameOfTheirTime)
{
    // Frames are 0.02 s: frame 1 runs at 0.02 and takes what is due by then.
    ScriptInput(R"({"events": [
        {"time": 0.02, "type": "pointerDown", "x": 100, "y": 50},
        {"time": 0.06, "type": "pointerUp"},
        {"time": 0.10, "type": "keyDown", "key": "escape"},
        {"time": 0.12, "type": "keyUp", "key": "Escape"},
        {"time": 0.14, "type": "tap", "x": 5, "y": 6, "duration": 0}
    ]})");
    // The events land in frames 1, 3, 5, 6 and 7. The tap of zero duration presses and releases
    // within frame 7, which gives "D-U---": down and up are both reported, but the button is no
    // longer held once the frame's events are in. The key name is accepted in either case.
    std::vector<std::string> frames;
    for (int i = 0; i < 8; ++i) {
        Step();
        frames.push_back(Frame());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"DH----", "-H----", "--U---", "------", "---dh-", "-----u", "D-U---",
                                                "------"}));
    // The position stays where the tap left it, though another frame has passed since.
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(InputTest, MouseAxesAreMovementTimesSensitivity)
{
    // A bare array works as a script just like an object with "events", and an event without a
    // time is due in the first step. This one only sets the position that the next movement is
    // measured from.
    ScriptedInput& script = ScriptInput(R"([{"type": "pointerMove", "x": 100, "y": 100}])");
    Step();
    script.MovePointer({130, 90});
    Step();
    // The pointer went from (100, 100) to (130, 90), and at the starting sensitivity 30 pixels
    // make 3.0 and -10 make -1.0, a factor of 0.1. With the sensitivity at 1 below, the move from
    // 130 to 120 gives the full -10.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    Input::SetMouseSensitivity(1);
    script.MovePointer({120, 90});
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -10.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no movement, no axis";
}

TEST_F(InputTest, NamedButtonsKeysAndAxes)
{
    struct Case {
        KeyCode key;
        const char* button;
    };
    ScriptedInput& script = ScriptInput();
    // The first two cases feed the same button from different sources. Each case releases what it
    // pressed before the next begins, so the second Fire1 case starts from a fresh press.
    for (const Case& c :
         {Case{KeyCode::Mouse0, "Fire1"}, Case{KeyCode::LeftControl, "Fire1"}, Case{KeyCode::Space, "Jump"},
          Case{KeyCode::Return, "Submit"}, Case{KeyCode::Escape, "Cancel"}}) {
        SCOPED_TRACE(c.button);
        // Mouse0 is reached through pointer events, the other keys through key events.
        if (c.key == KeyCode::Mouse0)
            script.PressPointer({1, 1});
        else
            script.PressKey(c.key);
        Step();
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        EXPECT_TRUE(Input::GetButton(c.button));
        // A second step without new events separates the two queries: the down answer lasts one
        // frame, the held answer goes on.
        Step();
        EXPECT_FALSE(Input::GetButtonDown(c.button));
        EXPECT_TRUE(Input::GetButton(c.button));
        if (c.key == KeyCode::Mouse0)
            script.ReleasePointer({1, 1});
        else
            script.ReleaseKey(c.key);
        Step();
        EXPECT_TRUE(Input::GetButtonUp(c.button));
        EXPECT_FALSE(Input::GetButton(c.button));
    }
    // A letter drives one axis and an arrow key the other: A gives -1 on Horizontal, UpArrow gives
    // +1 on Vertical.
    script.PressKey(KeyCode::A);
    script.PressKey(KeyCode::UpArrow);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_TRUE(Input::anyKey());

    // Asking twice for an unknown name must log a single error, or a query made every frame would
    // flood the log.
    EXPECT_FALSE(Input::GetButton("Fly"));
    EXPECT_FALSE(Input::GetButton("Fly"));
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(log().Count(LogType::Error, "Input button \"Fly\" is not set up"), 1) << "reported once";
    EXPECT_EQ(log().Count(LogType::Error, "Input axis \"Throttle\" is not set up"), 1);
}

TEST_F(InputTest, DragPathsMoveThePointerWhileHeld)
{
    // Three points spread over 0.04 s fall at 0, 0.02 and 0.04. The first step, at 0.02, takes the
    // press and two points; the second takes the last point together with the release.
    ScriptInput(R"([{"time": 0, "type": "drag", "path": [[0, 0], [10, 0], [20, 5]], "duration": 0.04}])");
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 0, 0)) << "0 and 0.02 fall in the first frame";
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 5, 0));
}

TEST_F(InputTest, TouchesCountFingersOnly)
{
    // The release does not carry the touch flag, yet it ends the finger. The last press has no
    // flag either, so it holds the mouse button while the touch count stays at 0.
    ScriptInput(R"([{"type": "pointerDown", "x": 1, "y": 1, "touch": true},
                    {"time": 0.04, "type": "pointerUp", "x": 1, "y": 1},
                    {"time": 0.06, "type": "pointerDown", "x": 1, "y": 1}])");
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    // Two steps bring the time from 0.02 to 0.06, past the release at 0.04.
    Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, DeviceOrientationFollowsTheScreenUnlessSet)
{
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    // Once an orientation is set, the screen's shape no longer decides: 1000 by 500 would
    // otherwise read as landscape.
    Screen::SetOrientation(DeviceOrientation::PortraitUpsideDown);
    Screen::SetSize(1000, 500);
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::PortraitUpsideDown);
}

TEST_F(InputTest, BadScriptsAreReportedWithTheirPlaceAndSkipped)
{
    // Bad entries are dropped one by one and the rest of the script is kept. The index in a
    // message counts from 0 over all entries, good ones included, so "wave" is events[1]. A drag
    // path with a single point is refused as well.
    ScriptedInput& script = ScriptInput(R"([
        {"type": "pointerDown", "x": 3, "y": 4},
        {"type": "wave"},
        {"type": "keyDown", "key": "hyperspace"},
        {"type": "pointerMove", "x": "left", "y": 1},
        {"type": "drag", "path": [[1, 2]]},
        {"time": -1, "type": "pointerUp"},
        7,
        {"time": 0.02, "type": "pointerUp", "x": 3, "y": 4}
    ])");
    const struct {
        const char* fragment;
    } expected[] = {{"test input script: events[1]: unknown event type \"wave\""},
                    {"events[2]: unknown key \"hyperspace\""},
                    {"events[3]: \"x\" must be a number"},
                    {"events[4]: \"path\" must be an array"},
                    {"events[5]: \"time\" must not be negative"},
                    {"events[6]: an event must be an object"}};
    for (const auto& e : expected)
        EXPECT_EQ(log().CountContaining(LogType::Error, e.fragment), 1) << e.fragment << "\n" << log().Dump();
    // Eight entries less six bad ones leave the press and its release. They are due at 0 and 0.02,
    // so one step delivers both.
    EXPECT_EQ(script.pending(), 2u) << "the good events still play";
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // The log is emptied so that the counts below see only the messages of the scripts that
    // follow.
    log().Clear();
    ScriptInput("{not json");
    EXPECT_EQ(log().CountContaining(LogType::Error, "test input script: not valid JSON"), 1) << log().Dump();
    ScriptInput(R"({"moves": []})");
    EXPECT_EQ(log().CountContaining(LogType::Error, "needs an \"events\" array"), 1);
    // A file that cannot be read still yields an object, one with nothing pending, so its result
    // can be asked for pending() here without a null check.
    auto missing = ScriptedInput::FromFile(dataDir() + "/nope.json");
    EXPECT_EQ(missing->pending(), 0u);
    EXPECT_EQ(log().CountContaining(LogType::Error, "nope.json: the input script cannot be read"), 1);
}

TEST_F(InputTest, ScriptFilesPlayFromTheirInstallTime)
{
    // Ten steps pass before the script is installed. Its key is due 0.04 s after the install,
    // which is the second step from there; measured from the start of the run it would be overdue
    // and arrive in the first.
    Step(10);
    const std::string path = dataDir() + "/script.json";
    Testing::WriteFile(path, R"([{"time": 0.04, "type": "keyDown", "key": "space"}])");
    InputSystem::Install(ScriptedInput::FromFile(path));
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

} // namespace
