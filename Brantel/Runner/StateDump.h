#pragma once
// The game's state as JSON, for checking a headless run from outside: the active scene, the
// clocks and time scale, the global audio pause, a scene that failed to load, every object of
// the loaded scenes with its placement, the materials its renderers draw and its text, and, when
// a game manager runs, the game model ("game": the language, player counters, worlds, levels and
// characters with their locks, stars and high scores, the level in play). A game adds its own
// entries through an extension.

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
