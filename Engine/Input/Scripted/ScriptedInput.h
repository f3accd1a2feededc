#pragma once
// Input from a script of timed events, for tests and headless runs. A script is a JSON array
// of events, or an object whose "events" member is one. Each event has "time" (seconds of
// unscaled time after the script was installed; 0 when absent) and a "type":
//
//   {"type": "pointerMove", "x": 10, "y": 20}
//   {"type": "pointerDown", "x": 10, "y": 20, "button": 0, "touch": false}   x, y optional
//   {"type": "pointerUp", "button": 0}                                        x, y optional
//   {"type": "tap", "x": 10, "y": 20, "duration": 0.05}      down, then up after `duration`
//   {"type": "drag", "path": [[x, y], ...], "duration": 0.5}  down at the first point, moves
//                                                             spread evenly, up at the last
//   {"type": "keyDown", "key": "escape"}, {"type": "keyUp", "key": "escape"}
//   {"type": "key", "key": "space", "duration": 0.05}        down, then up after `duration`
//
// Pixels count from the bottom-left corner. An event that cannot be read is logged with the
// script's name and the event's place, and skipped; the rest of the script still plays.

#include "Engine/Input/InputBackend.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class ScriptedInput : public InputBackend {
public:
    /// Reads a script from JSON text; `sourceName` names it in error messages.
    static std::unique_ptr<ScriptedInput> FromJson(const std::string& text,
                                                   const std::string& sourceName = "input script");
    /// Reads a script file; a missing or unreadable file logs an error and gives an empty script.
    static std::unique_ptr<ScriptedInput> FromFile(const std::string& path);
    /// Adds the events of an already parsed script.
    void AddScript(const nlohmann::json& script, const std::string& sourceName);

    /// Queues an event at `time` (seconds after installation); negative: at the next poll.
    void Add(const InputEvent& e, double time = -1);
    void MovePointer(Vector2 p, double time = -1);
    void PressPointer(Vector2 p, int32_t button = 0, double time = -1);
    void ReleasePointer(Vector2 p, int32_t button = 0, double time = -1);
    void PressKey(KeyCode key, double time = -1);
    void ReleaseKey(KeyCode key, double time = -1);

    /// Events not yet delivered.
    size_t pending() const { return m_events.size() - m_next; }
    /// Time of the last scripted event (0 for an empty script).
    double endTime() const;

    void Poll(double time, std::vector<InputEvent>& out) override;

private:
    struct Timed {
        double time;
        uint64_t seq;
        InputEvent event;
    };
    void Insert(double time, const InputEvent& e);
    bool ReadEvent(const nlohmann::json& item, const std::string& where);

    std::vector<Timed> m_events; // sorted by (time, seq)
    size_t m_next = 0;
    uint64_t m_seq = 0;
    double m_lastPoll = 0;
    Vector2 m_pointer{0, 0};
};

} // namespace Engine
