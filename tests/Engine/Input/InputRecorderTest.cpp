/*
 * Checks that a recorder wrapped around another input backend hands on that backend's events while
 * keeping them for a script file. The main test polls the recorder through 60 frames, saves the
 * session, loads it again as a ScriptedInput and polls that at the same frame times, so both
 * deliveries can be compared event by event. The other test drives a save that must fail.
 */
#include "Engine/Input/InputRecorder.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Scripted/ScriptedInput.h"

#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class InputRecorderTest : public Testing::EngineTest {};

// Every event the devices deliver, frame by frame, with the frame it came in.
struct Delivered {
    int frame;
    InputEvent event;
};

// The poll time is the frame number times the frame length, not a running sum, so the live run and
// the replay ask at exactly the same times.
std::vector<Delivered> Play(InputBackend& backend, int frames, double frameTime)
{
    std::vector<Delivered> delivered;
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<InputEvent> events;
        backend.Poll(frame * frameTime, events);
        for (const InputEvent& e : events)
            delivered.push_back({frame, e});
    }
    return delivered;
}

// Positions are compared exactly, so coordinates such as 10.25 must survive the trip through the
// JSON text.
bool Same(const InputEvent& a, const InputEvent& b)
{
    return a.type == b.type && a.position == b.position && a.button == b.button && a.key == b.key && a.touch == b.touch;
}

// A session passes through unchanged, and its script plays back every event into the frame it
// was delivered in; keys the script format cannot name are left out rather than misnamed.
TEST_F(InputRecorderTest, TheRecordedScriptReplaysEveryEventIntoItsFrame)
{
    constexpr double kFrame = 1.0 / 60.0;
    auto devices = std::make_unique<ScriptedInput>();
    // With frames of 1/60 s an event waits for the first poll at or after its time: 0.01 goes to
    // frame 1, 0.02 to frame 2, 0.31 to frame 19.
    devices->MovePointer({10.25f, 20.5f}, 0.01);
    devices->PressPointer({11, 21}, 0, 0.02);
    devices->ReleasePointer({40, 5}, 0, 0.3);
    devices->PressKey(KeyCode::Escape, 0.31);
    devices->PressKey(static_cast<KeyCode>(290), 0.32); // a function key: no name in scripts
    devices->ReleaseKey(KeyCode::Escape, 0.5);
    InputEvent touch;
    touch.type = InputEvent::Type::PointerDown;
    touch.position = {300, 200};
    touch.button = 1;
    touch.touch = true;
    devices->Add(touch, 0.6);

    InputRecorder recorder(std::move(devices));
    const std::vector<Delivered> live = Play(recorder, 60, kFrame);
    // The last poll is at 59/60 s, past the last event at 0.6. Seven events come through live, and
    // they split into six recorded and one skipped.
    ASSERT_EQ(live.size(), 7u);
    EXPECT_EQ(recorder.eventCount(), 6u);
    EXPECT_EQ(recorder.skippedKeys(), 1u);

    const std::string file = dataDir() + "/session.json";
    ASSERT_TRUE(recorder.Save(file));
    std::unique_ptr<ScriptedInput> replay = ScriptedInput::FromFile(file);
    const std::vector<Delivered> replayed = Play(*replay, 60, kFrame);
    std::vector<Delivered> expected;
    for (const Delivered& d : live)
        if (d.event.key != static_cast<KeyCode>(290))
            expected.push_back(d);
    // The sizes must match before the loop, which indexes both lists together.
    ASSERT_EQ(replayed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(replayed[i].frame, expected[i].frame) << i;
        EXPECT_TRUE(Same(replayed[i].event, expected[i].event)) << i;
    }
    EXPECT_TRUE(log().entries().empty()) << log().Dump();
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind)
{
    InputRecorder recorder(std::make_unique<ScriptedInput>());
    // Nothing here creates the folder, so the file cannot be opened for writing.
    const std::string file = dataDir() + "/missing-folder/session.json";
    EXPECT_FALSE(recorder.Save(file));
    EXPECT_EQ(log().Count(LogType::Error, file + ": the input recording cannot be written"), 1) << log().Dump();
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

} // namespace
