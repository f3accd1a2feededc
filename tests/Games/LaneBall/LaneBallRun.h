#pragma once
// Runs the built lane game and reads what it leaves behind; plans scripted steering from a
// level's scene file.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace LaneBallRun {

struct Result {
    int status = -1;
    std::string output; // stdout and stderr together
    nlohmann::json dump; // the state dump, when one was asked for and written
};

/// Runs lane-ball headless with `args`, writing its state dump to `dumpPath` (when not empty).
Result Run(std::vector<std::string> args, const std::string& dumpPath = "");
/// Runs lane-ball in a window on the display there is, with `args`.
Result RunWindowed(std::vector<std::string> args, const std::string& dumpPath = "");

/// The game's resources folder in the source tree.
std::string ResourcesRoot();
/// A level's scene file, parsed.
nlohmann::json LevelScene(int number);

/// The object entry of `path` in a state dump, or null.
const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path);
/// The first object entry whose path ends with `suffix`, or null.
const nlohmann::json* FindObjectEnding(const nlohmann::json& dump, const std::string& suffix);

/// An input-script tap at `time` seconds on the screen point `at` ([x, y]).
nlohmann::json Tap(double time, const nlohmann::json& at);

/// Key presses that steer the ball of a level through every coin and star in the order it
/// reaches them, changing lane just after each pickup; an input script.
nlohmann::json SteerThroughPickups(const nlohmann::json& level);
/// Frames a level takes from start to flag, plus `extraSeconds`.
int FramesToFinish(const nlohmann::json& level, float extraSeconds);

} // namespace LaneBallRun
