/*
 * Appends each custom event to a local file as one line of JSON, opening and closing the file per
 * call, and reports problems through the result code.
 */
#include "Engine/Services/Analytics/Analytics.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Time.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Engine {

namespace {
bool& Enabled()
{
    static ProcessState<bool> enabled([] { return true; });
    return *enabled;
}
} // namespace

bool Analytics::enabled() { return Enabled(); }
void Analytics::SetEnabled(bool enabled) { Enabled() = enabled; }

std::string Analytics::EventFilePath()
{
    return (std::filesystem::path(Application::persistentDataPath()) / "analytics.jsonl").string();
}

AnalyticsResult Analytics::CustomEvent(const std::string& name, const std::map<std::string, Value>& values)
{
    // Tested first, so an empty name also gives AnalyticsDisabled while events are off.
    if (!Enabled())
        return AnalyticsResult::AnalyticsDisabled;
    if (name.empty())
        return AnalyticsResult::InvalidData;
    nlohmann::json line;
    line["event"] = name;
    // Cut to whole seconds, as the formatter would otherwise print fractions.
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(WallClock::Now());
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
    // Made an object up front, so an event without values writes {} and not null.
    nlohmann::json fields = nlohmann::json::object();
    // Each value keeps its held type: a bool becomes true or false, not text.
    for (const auto& entry : values)
        std::visit([&](const auto& v) { fields[entry.first] = v; }, entry.second);
    line["values"] = std::move(fields);

    const std::string path = EventFilePath();
    std::error_code ec;
    // The error code keeps this from throwing; a missing folder shows up as a failed open below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out)
        out << line.dump() << '\n';
    // Catches a failed open as well as a failed write.
    if (!out) {
        Log::Error(fmt::format("Analytics: event '{}' could not be written to {}", name, path));
        return AnalyticsResult::SizeLimitReached;
    }
    return AnalyticsResult::Ok;
}

} // namespace Engine
