#pragma once
// The game's state as JSON, for checking a headless run from outside: the active scene, the
// clocks, the global audio pause, a scene that failed to load, and every object of the loaded
// scenes with its placement and the materials its renderers draw. A game adds its own entries
// through an extension.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Brantel::Runner {

class StateDump {
public:
    /// Adds a game's own entries to a captured dump.
    using Extension = std::function<void(nlohmann::json& dump)>;

    /// The state of the current runtime now, with `extension`'s entries when given.
    static nlohmann::json Capture(const Extension& extension = {});
    /// Writes Capture(extension) to `path`; false (logged) when the file cannot be written.
    static bool Write(const std::string& path, const Extension& extension = {});
};

} // namespace Brantel::Runner
