/*
 * Wraps another back-end and keeps a timed copy of what it delivers, then turns the copies into a
 * JSON script. Poll does the recording, Script builds the JSON from the kept events, and Save
 * writes that to disk. The type names and fields written here must match what ScriptedInput reads.
 */
#include "Engine/Input/InputRecorder.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/KeyCode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

const char* TypeName(InputEvent::Type type)
{
    switch (type) {
    case InputEvent::Type::PointerMove:
        return "pointerMove";
    case InputEvent::Type::PointerDown:
        return "pointerDown";
    case InputEvent::Type::PointerUp:
        return "pointerUp";
    case InputEvent::Type::KeyDown:
        return "keyDown";
    case InputEvent::Type::KeyUp:
        return "keyUp";
    }
    return "pointerMove";
}

bool IsKey(InputEvent::Type type) { return type == InputEvent::Type::KeyDown || type == InputEvent::Type::KeyUp; }

} // namespace

// A null source is allowed: Poll then delivers and records nothing.
InputRecorder::InputRecorder(std::unique_ptr<InputBackend> source) : m_source(std::move(source)) {}

void InputRecorder::Poll(double time, std::vector<InputEvent>& out)
{
    if (!m_source)
        return;
    // The caller's vector may already hold events, so recording starts at the first one the source
    // appended.
    const size_t first = out.size();
    m_source->Poll(time, out);
    for (size_t i = first; i < out.size(); ++i) {
        // The event is already in out, so the game still gets it; only the recording drops it.
        if (IsKey(out[i].type) && !KeyCodeName(out[i].key)) {
            ++m_skippedKeys;
            continue;
        }
        m_events.push_back({time, out[i]});
    }
}

nlohmann::ordered_json InputRecorder::Script() const
{
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const Timed& timed : m_events) {
        const InputEvent& e = timed.event;
        nlohmann::ordered_json item = {{"time", timed.time}, {"type", TypeName(e.type)}};
        if (IsKey(e.type)) {
            // Poll kept only key events that have a name, so the optional holds a value here.
            item["key"] = *KeyCodeName(e.key);
        } else {
            item["x"] = e.position.x;
            item["y"] = e.position.y;
            if (e.type != InputEvent::Type::PointerMove) {
                item["button"] = e.button;
                // Written only when true, since the reader takes a missing "touch" as false.
                if (e.touch)
                    item["touch"] = true;
            }
        }
        events.push_back(std::move(item));
    }
    return {{"events", std::move(events)}};
}

bool InputRecorder::Save(const std::string& path) const
{
    const std::string temporary = fmt::format("{}.part", path);
    {
        // The inner scope closes the file before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Script().dump(1) << '\n';
        // A failed open also leaves the stream in a failed state, so this one test covers opening
        // and writing.
        if (!out.flush()) {
            Log::Error(fmt::format("{}: the input recording cannot be written", path));
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error(fmt::format("{}: the input recording cannot be written: {}", path, std::strerror(errno)));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace Engine
