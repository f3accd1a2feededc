#pragma once
// Records a session's input as an input script. The recorder sits in front of another back-end
// (a window's devices): it passes every event through unchanged and keeps it with the time it
// was delivered at, so that ScriptedInput plays the script back into the same frames. Written as
// {"events": [...]} with pointerMove/pointerDown/pointerUp/keyDown/keyUp events only.

#include "Engine/Input/InputBackend.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class InputRecorder : public InputBackend {
public:
    explicit InputRecorder(std::unique_ptr<InputBackend> source);

    void Poll(double time, std::vector<InputEvent>& out) override;

    /// The script of everything delivered so far.
    nlohmann::ordered_json Script() const;
    /// Writes the script to `path` through a temporary file, so a failed write leaves no half
    /// script; false (logged) when it cannot be written.
    bool Save(const std::string& path) const;

    size_t eventCount() const { return m_events.size(); }
    /// Keys pressed that the script format has no name for; they are left out of the script.
    size_t skippedKeys() const { return m_skippedKeys; }

private:
    struct Timed {
        double time;
        InputEvent event;
    };
    std::unique_ptr<InputBackend> m_source;
    std::vector<Timed> m_events;
    size_t m_skippedKeys = 0;
};

} // namespace Engine
