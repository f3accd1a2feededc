#pragma once
// The main program's options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    /// First scene.
    std::string scene = "Splash";
    /// Null renderer and audio, no window.
    bool headless = false;
    /// Quit after this many frames (none: run until the game quits).
    std::optional<int32_t> frames;
    /// Scripted input instead of the devices.
    std::string inputScript;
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
    /// Advert stand-in: seconds a load takes, whether loads fail, when a shown full-screen
    /// advert closes by itself (negative: only the player closes it).
    float adLatency = 0.5f;
    bool adFail = false;
    float adAutoClose = -1;

    /// Size of the game window in pixels.
    int32_t windowWidth = 1280;
    int32_t windowHeight = 720;

    bool help = false;

    /// Reads argv; none with `error` set on an unknown option or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    /// The text --help prints.
    static std::string Usage();
};
