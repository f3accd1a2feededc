#pragma once
// Shows the recent platform log on screen: a text area down the left third of the screen with
// a "Hide" button, or only a "Show" button while hidden (hidden at first). The entries are
// shared by every instance; each keeps at most MaxLines of them when it adds one. With
// DebugBuildsOrEditorOnly it listens only in debug builds; it draws only in debug builds.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Debugging::Components {

class LogToScreen : public Engine::MonoBehaviour {
public:
    /// Number of log entries kept.
    int32_t MaxLines = 30;
    bool DebugBuildsOrEditorOnly = true;
    /// The last message and its stack trace.
    std::string Output;
    std::string Stack;

    void OnEnable() override;
    void OnDisable() override;

    /// One platform log entry.
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    bool Hidden() const { return _hidden; }
    void SetHidden(bool hidden) { _hidden = hidden; }

    /// The entries shared by all instances, oldest first, and their concatenation.
    static const std::deque<std::string>& Entries();
    static const std::string& Text();

    /// Draws the panel or its button in the current immediate-mode GUI frame.
    void DrawGui();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int32_t _subscription = 0;
    int32_t _window = 0;
    bool _hidden = true;
};

} // namespace Brantel::Debugging::Components
