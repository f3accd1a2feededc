/*
 * Plays back input events from a JSON script or from direct calls, each at its own time. ReadEvent
 * checks one JSON item and turns it into one or more raw events; a tap, for example, becomes a
 * press and a release. Everything goes through Insert, which keeps the pending events in time
 * order, and Poll hands out those that are due. Script errors are logged and the faulty part
 * skipped, so the rest still plays.
 */
#include "Engine/Input/Scripted/ScriptedInput.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

// Frame clocks add up float steps; an event due "now" must not slip to the next frame.
constexpr double kTimeSlack = 1e-4;

using json = nlohmann::json;

// True means reading can go on, not that a value was found. A missing optional number leaves out
// untouched, so the caller's starting value acts as the default.
bool ReadNumber(const json& item, const char* key, double& out, bool required, std::string& error)
{
    const auto it = item.find(key);
    if (it == item.end()) {
        if (required)
            error = fmt::format("missing \"{}\"", key);
        return !required;
    }
    if (!it->is_number()) {
        error = fmt::format("\"{}\" must be a number", key);
        return false;
    }
    out = it->get<double>();
    return true;
}

} // namespace

// Text that does not parse gives a script without events, not null, so callers can install the
// result either way.
std::unique_ptr<ScriptedInput> ScriptedInput::FromJson(const std::string& text, const std::string& sourceName)
{
    auto script = std::make_unique<ScriptedInput>();
    try {
        script->AddScript(json::parse(text), sourceName);
    } catch (const json::parse_error& e) {
        Log::Error(fmt::format("{}: not valid JSON: {}", sourceName, e.what()));
    }
    return script;
}

std::unique_ptr<ScriptedInput> ScriptedInput::FromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("{}: the input script cannot be read", path));
        return std::make_unique<ScriptedInput>();
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return FromJson(ss.str(), path);
}

void ScriptedInput::AddScript(const json& script, const std::string& sourceName)
{
    const json* list = &script;
    // Accepts an object with an "events" array or the bare array itself.
    if (script.is_object()) {
        const auto it = script.find("events");
        if (it == script.end()) {
            Log::Error(fmt::format("{}: an input script needs an \"events\" array", sourceName));
            return;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        Log::Error(fmt::format("{}: the input script's events must be an array", sourceName));
        return;
    }
    // Each event stands alone: a bad one is logged with its index and the loop goes on.
    for (size_t i = 0; i < list->size(); ++i)
        ReadEvent((*list)[i], fmt::format("{}: events[{}]", sourceName, i));
}

bool ScriptedInput::ReadEvent(const json& item, const std::string& where)
{
    // Returns false so that every check can log and leave in one statement.
    auto fail = [&](const std::string& why) {
        Log::Error(fmt::format("{}: {}; event skipped", where, why));
        return false;
    };
    if (!item.is_object())
        return fail("an event must be an object");
    const auto typeIt = item.find("type");
    if (typeIt == item.end() || !typeIt->is_string())
        return fail("\"type\" must be a string");
    const std::string type = typeIt->get<std::string>();
    std::string error;
    // These are the defaults for missing fields. The position starts at the last one read from a
    // script, so a pointerDown without x and y lands where the item before it in the script left
    // the pointer, whatever their times.
    double time = 0, x = m_pointer.x, y = m_pointer.y, button = 0, duration = 0.05;
    if (!ReadNumber(item, "time", time, false, error))
        return fail(error);
    if (time < 0)
        return fail("\"time\" must not be negative");
    if (!ReadNumber(item, "button", button, false, error) || !ReadNumber(item, "duration", duration, false, error))
        return fail(error);
    if (button < 0 || button > 2)
        return fail("\"button\" must be 0, 1 or 2");
    if (duration < 0)
        return fail("\"duration\" must not be negative");
    bool touch = false;
    if (const auto t = item.find("touch"); t != item.end()) {
        if (!t->is_boolean())
            return fail("\"touch\" must be true or false");
        touch = t->get<bool>();
    }

    InputEvent e;
    // The cast drops a fraction, so 1.5 becomes button 1.
    e.button = static_cast<int32_t>(button);
    e.touch = touch;

    const bool pointer = type == "pointerMove" || type == "pointerDown" || type == "pointerUp" || type == "tap";
    if (pointer) {
        // A press or release may fall back on the remembered position; a move or tap has to say
        // where it goes.
        const bool positionRequired = type == "pointerMove" || type == "tap";
        if (!ReadNumber(item, "x", x, positionRequired, error) || !ReadNumber(item, "y", y, positionRequired, error))
            return fail(error);
        e.position = Vector2(static_cast<float>(x), static_cast<float>(y));
        m_pointer = e.position;
    }
    if (type == "pointerMove" || type == "pointerDown" || type == "pointerUp") {
        e.type = type == "pointerMove"   ? InputEvent::Type::PointerMove
                 : type == "pointerDown" ? InputEvent::Type::PointerDown
                                         : InputEvent::Type::PointerUp;
        Insert(time, e);
        return true;
    }
    // A tap at 2 s with the default duration presses at 2 and releases at 2.05.
    if (type == "tap") {
        e.type = InputEvent::Type::PointerDown;
        Insert(time, e);
        e.type = InputEvent::Type::PointerUp;
        Insert(time + duration, e);
        return true;
    }
    if (type == "drag") {
        const auto path = item.find("path");
        if (path == item.end() || !path->is_array() || path->size() < 2)
            return fail("\"path\" must be an array of at least two [x, y] points");
        // All points are checked before the first Insert, so a bad path adds no half drag that
        // would leave the button down.
        std::vector<Vector2> points;
        for (size_t i = 0; i < path->size(); ++i) {
            const json& p = (*path)[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return fail(fmt::format("path[{}] must be [x, y]", i));
            points.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        // A drag has a longer default than the 0.05 set above, so the field is looked up again to
        // tell a missing duration from a given one.
        if (item.find("duration") == item.end())
            duration = 0.5;
        // There are at least two points, so the divisor is never zero. Three points over 0.5 s
        // give steps of 0.25: press at the start, moves 0.25 and 0.5 later, and the release at
        // 0.5, behind the last move because it was inserted after it.
        const double stepTime = duration / static_cast<double>(points.size() - 1);
        e.type = InputEvent::Type::PointerDown;
        e.position = points.front();
        Insert(time, e);
        e.type = InputEvent::Type::PointerMove;
        for (size_t i = 1; i < points.size(); ++i) {
            e.position = points[i];
            Insert(time + stepTime * static_cast<double>(i), e);
        }
        e.type = InputEvent::Type::PointerUp;
        Insert(time + duration, e);
        // A later press without coordinates then starts where this drag ended.
        m_pointer = points.back();
        return true;
    }
    if (type == "keyDown" || type == "keyUp" || type == "key") {
        const auto keyIt = item.find("key");
        if (keyIt == item.end() || !keyIt->is_string())
            return fail("\"key\" must be a key name");
        const auto code = KeyCodeFromName(keyIt->get<std::string>());
        if (!code)
            return fail(fmt::format("unknown key \"{}\"", keyIt->get<std::string>()));
        e.key = *code;
        // "key" is the keyboard form of a tap: down now, up after the duration.
        if (type == "key") {
            e.type = InputEvent::Type::KeyDown;
            Insert(time, e);
            e.type = InputEvent::Type::KeyUp;
            Insert(time + duration, e);
        } else {
            e.type = type == "keyDown" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            Insert(time, e);
        }
        return true;
    }
    return fail(fmt::format("unknown event type \"{}\"", type));
}

// Keeps the events from m_next onward sorted by time, with the sequence number keeping equal times
// in insertion order. The search starts at m_next because earlier entries were already delivered.
// An event dated in the past therefore goes to the front of the pending ones and comes out at the
// next Poll, where a place among the delivered ones would lose it.
void ScriptedInput::Insert(double time, const InputEvent& e)
{
    Timed t{time, m_seq++, e};
    const auto pos = std::upper_bound(
        m_events.begin() + static_cast<std::ptrdiff_t>(m_next), m_events.end(), t,
        [](const Timed& a, const Timed& b) { return a.time != b.time ? a.time < b.time : a.seq < b.seq; });
    m_events.insert(pos, t);
}

// A negative time means the time of the last Poll, so the event is due at the next one.
void ScriptedInput::Add(const InputEvent& e, double time) { Insert(time < 0 ? m_lastPoll : time, e); }

// This and the four methods below only build an event and pass it to Add. They leave m_pointer
// alone, so the default position for script items does not change.
void ScriptedInput::MovePointer(Vector2 p, double time)
{
    InputEvent e;
    e.type = InputEvent::Type::PointerMove;
    e.position = p;
    Add(e, time);
}

void ScriptedInput::PressPointer(Vector2 p, int32_t button, double time)
{
    InputEvent e;
    e.type = InputEvent::Type::PointerDown;
    e.position = p;
    e.button = button;
    Add(e, time);
}

// Takes its own position because InputSystem moves the pointer to wherever a release happens.
void ScriptedInput::ReleasePointer(Vector2 p, int32_t button, double time)
{
    InputEvent e;
    e.type = InputEvent::Type::PointerUp;
    e.position = p;
    e.button = button;
    Add(e, time);
}

void ScriptedInput::PressKey(KeyCode key, double time)
{
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    Add(e, time);
}

void ScriptedInput::ReleaseKey(KeyCode key, double time)
{
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    Add(e, time);
}

// The last entry is the latest of the pending events, as Insert keeps them sorted.
double ScriptedInput::endTime() const { return m_events.empty() ? 0 : m_events.back().time; }

void ScriptedInput::Poll(double time, std::vector<InputEvent>& out)
{
    m_lastPoll = time;
    // With the slack of 0.0001, an event at 0.1 is delivered when the clock reads 0.09995 but
    // waits at 0.0998. Delivered events stay in the list and m_next moves past them, so none comes
    // out twice.
    while (m_next < m_events.size() && m_events[m_next].time <= time + kTimeSlack)
        out.push_back(m_events[m_next++].event);
}

} // namespace Engine
