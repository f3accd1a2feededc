#pragma once
// The framework's own diagnostics: the platform log filtered by a level that the game manager
// sets at start-up. Until then the level is None and nothing filtered is written.

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Brantel::Debugging {

class MyDebug {
public:
    enum class DebugLevelType : int32_t { Information = 0, Warning = 1, Error = 2, None = 99 };

    /// The lowest level that is written; None (silent) at program start.
    static DebugLevelType DebugLevel();
    static void SetDebugLevel(DebugLevelType level);

    /// Written as an ordinary entry when the level is Information.
    static void Log(std::string_view message, const Engine::Object* context = nullptr);
    /// Formats with positional placeholders ({0}, {1}) first, only when the entry is written.
    template <class... Args>
    static void LogF(std::string_view format, const Args&... args)
    {
        if (Passes(DebugLevelType::Information))
            Engine::Log::Message(Format(format, fmt::make_format_args(args...)));
    }

    /// Written as a warning when the level is Warning or lower.
    static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
    template <class... Args>
    static void LogWarningF(std::string_view format, const Args&... args)
    {
        if (Passes(DebugLevelType::Warning))
            Engine::Log::Warning(Format(format, fmt::make_format_args(args...)));
    }

    /// Written as an error when the level is Error or lower.
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);
    template <class... Args>
    static void LogErrorF(std::string_view format, const Args&... args)
    {
        if (Passes(DebugLevelType::Error))
            Engine::Log::Error(Format(format, fmt::make_format_args(args...)));
    }

    /// Writes `message` as a warning whatever the level, and returns: nothing is thrown.
    static void Throw(std::string_view message);

    /// Whether this is a debug build.
    static bool IsDebugBuildOrEditor();

    /// In a debug build, shows `text` on the text widget of the object named "DebugText".
    static void DebugText(std::string_view text);

    // World-view drawing aids for development: thin unlit lines over the scene, kept for
    // `duration` seconds of game time (at least one frame). They never affect the game and do
    // nothing without a renderer.
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color = Engine::Color::white(),
                         float duration = 0);
    static void DrawRay(Engine::Vector3 start, Engine::Vector3 direction, Engine::Color color = Engine::Color::white(),
                        float duration = 0);
    static void DrawCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color = Engine::Color::white(),
                         float duration = 0);
    static void DrawRect(Engine::Rect rect, Engine::Color color = Engine::Color::white(), float duration = 0);
    static void DrawPoint(Engine::Vector3 position, Engine::Color color = Engine::Color::white(), float scale = 1,
                          float duration = 0);
    /// Outlines `rect` at depth `z` for one frame.
    static void DrawGizmoRect(Engine::Rect rect, float z = 0);

private:
    static bool Passes(DebugLevelType entry)
    {
        return static_cast<int32_t>(DebugLevel()) <= static_cast<int32_t>(entry);
    }
    /// A broken format is reported in the text rather than thrown at the caller.
    static std::string Format(std::string_view format, fmt::format_args args);
};

} // namespace Brantel::Debugging
