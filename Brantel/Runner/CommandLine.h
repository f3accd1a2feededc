#pragma once
// A game program's options. One table describes them (name, value, help text, how the value
// is read), and both the parsing and the --help text come from it. Every game run by the
// runner takes the same options; only its name and first scene differ.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Runner {

struct CommandLine {
    /// First scene (the game's own when the player names none).
    std::string scene;
    /// Null renderer and audio, no window.
    bool headless = false;
    /// Quit after this many frames (none: run until the game quits).
    std::optional<int32_t> frames;
    /// Scripted input instead of the devices.
    std::string inputScript;
    /// Input script written at exit from the window's input (windowed runs only).
    std::string record;
    /// PNG of the last frame, written at exit.
    std::string screenshot;
    /// JSON state dump, written at exit.
    std::string dump;
    /// Persistent data folder (preferences) instead of the user's.
    std::string dataDir;
    /// Resources folder of the game instead of the one in the source tree.
    std::string resources;
    /// Seed of the engine's random numbers.
    uint32_t seed = 1;
    /// Frames (ascending) after which the program prints its memory figures.
    std::vector<int32_t> memoryAt;
    /// Advert stand-in: seconds a load takes, whether loads fail, when a shown full-screen
    /// advert closes by itself (negative: only the player closes it).
    float adLatency = 0.5f;
    bool adFail = false;
    float adAutoClose = -1;

    /// Size of the game window in pixels.
    int32_t windowWidth = 1280;
    int32_t windowHeight = 720;

    bool help = false;

    bool operator==(const CommandLine&) const = default;

    /// One entry of the option table.
    struct Option {
        /// Stores `value` (empty for a switch) into `into`; false with `error` set when it is bad.
        using Apply = bool (*)(const Option& option, const std::string& value, CommandLine& into, std::string& error);

        std::string_view name; ///< "--scene"
        std::string_view alias; ///< another spelling ("-h"), not shown in the usage text
        std::string_view placeholder; ///< the value in the usage text ("NAME"); empty for a switch
        std::string_view valueDescription; ///< the value in messages ("a scene name")
        std::string_view help;
        Apply apply;
    };
    /// Every option, in the order the usage text lists them.
    static std::span<const Option> Options();

    /// Reads argv over `defaults`; none with `error` set on an unknown option or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error,
                                            const CommandLine& defaults);
    /// Reads argv over the defaults above.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    /// The text --help prints for `program`, whose first scene is `firstScene`.
    static std::string Usage(std::string_view program, std::string_view firstScene);
};

} // namespace Brantel::Runner
