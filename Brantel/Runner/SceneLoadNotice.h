#pragma once
// When a scene cannot be loaded, the player sees why instead of a game that silently stays
// where it was: a short notice over the screen names the scene and the first problem the
// loader logged (the full log line, with file and JSON path, is in the log as always). The
// scene that was showing stays, so the game remains usable. The notice stays until a scene
// loads: drawn low on the screen over the picture, it takes no taps.

#include <optional>
#include <string>

namespace Brantel::Runner {

class SceneLoadNotice {
public:
    struct Problem {
        std::string scene;
        /// The first error the loader logged, e.g. "Menu.scene.json: parse error at line 3 ...".
        std::string cause;
        /// Unscaled time it happened.
        double at = 0;
    };

    /// Puts the notice's loader in front of the current runtime's scene loader and its drawing
    /// over the screen. Call after the resources folder is installed.
    static void Install();

    /// The last failed load, kept until a scene loads (none before any failure).
    static const std::optional<Problem>& last();
    /// The text the notice shows.
    static std::string Headline(const Problem& problem);
};

} // namespace Brantel::Runner
