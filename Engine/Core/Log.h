#pragma once
// The platform log: every message, warning, error and exception of the engine and of the code
// above it passes through here, reaches stderr and every subscriber, in the order raised.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

/// Kinds of log entry; numbers follow the usual engine order.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
public:
    using Subscriber = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    /// Ordinary message. `context` (optional) names the object the entry is about.
    static void Message(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    /// Adds a subscriber; returns an id for Unsubscribe. Subscribers added while an entry is
    /// being delivered see the next entry, not the current one.
    static int32_t Subscribe(Subscriber subscriber);
    static void Unsubscribe(int32_t id);

    /// Whether entries are echoed to stderr (on by default; the test fixture turns it off).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();

    /// Name of a log type as written to stderr ("Log", "Warning", ...).
    static const char* TypeName(LogType type);
};

} // namespace Engine
