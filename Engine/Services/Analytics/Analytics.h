#pragma once
// Custom analytics events, kept locally: each event is appended as one JSON line
// {"event": name, "time": ISO-8601 UTC wall-clock time, "values": {...}} to "analytics.jsonl"
// in the persistent data folder.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

enum class AnalyticsResult : int32_t {
    Ok = 0,
    NotInitialized = 1,
    AnalyticsDisabled = 2,
    TooManyItems = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7,
};

class Analytics {
public:
    using Value = std::variant<bool, int32_t, int64_t, float, double, std::string>;

    /// Appends the event; InvalidData for an empty name, AnalyticsDisabled when turned off,
    /// SizeLimitReached (logged) when the file cannot be written.
    static AnalyticsResult CustomEvent(const std::string& name, const std::map<std::string, Value>& values = {});
    static bool enabled();
    static void SetEnabled(bool enabled);
    /// The file events go to.
    static std::string EventFilePath();
};

} // namespace Engine
