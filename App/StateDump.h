#pragma once
// The game's state as JSON, for checking a headless run from outside: the active scene, the
// clocks, the global audio pause, the adverts shown, and every object of the loaded scenes with
// its placement and the materials its renderers draw.

#include <nlohmann/json.hpp>

#include <string>

class StateDump {
public:
    /// The state of the current runtime now.
    static nlohmann::json Capture();
    /// Writes Capture() to `path`; false (logged) when the file cannot be written.
    static bool Write(const std::string& path);
};
