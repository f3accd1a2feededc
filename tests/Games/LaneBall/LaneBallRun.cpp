/*
 * Starts the LaneBall program for tests and works out the input that plays a level. The level's
 * scene file supplies speed, lane width and item positions, from which come the key presses that
 * pass through the pickups and the number of frames needed to reach the end. A run is started
 * through a shell command, and its exit status, output and optional JSON dump come back together;
 * the find functions then look up objects in that dump.
 */
#include "LaneBallRun.h"

#include "support/ProgramRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace LaneBallRun {

namespace {

using Testing::ShellQuote;

// A file that cannot be opened gives a null value. Text that does not parse gives a discarded
// value instead of an exception, because the last argument turns exceptions off.
nlohmann::json ReadJson(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return nullptr;
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The result points into the given object, which must outlive it; null means that no component has
// this type.
const nlohmann::json* Component(const nlohmann::json& object, const std::string& type)
{
    if (!object.contains("components"))
        return nullptr;
    for (const nlohmann::json& component : object.at("components"))
        if (component.at("type") == type)
            return &component;
    return nullptr;
}

// Searches the top level only and returns a reference into the level, so the level has to stay
// alive while it is used.
const nlohmann::json& Root(const nlohmann::json& level, const std::string& name)
{
    for (const nlohmann::json& object : level.at("objects"))
        if (object.at("fields").at("name") == name)
            return object;
    throw std::runtime_error("no root object " + name);
}

struct Pickup {
    float x = 0;
    float z = 0;
};

float ForwardSpeed(const nlohmann::json& level)
{
    return Component(Root(level, "Ball"), "LaneBall.RollingBall")->at("fields").at("forwardSpeed").get<float>();
}

float LaneWidth(const nlohmann::json& level)
{
    return Component(Root(level, "Ball"), "LaneBall.RollingBall")->at("fields").at("laneWidth").get<float>();
}

// The position is relative to the parent. Callers read entry 0 as the place across the lanes and
// entry 2 as the distance along them.
nlohmann::json Position(const nlohmann::json& object)
{
    return Component(object, "Engine.Transform")->at("fields").at("localPosition");
}

} // namespace

std::string ResourcesRoot() { return std::string(COLOURTOY_SOURCE_DIR) + "/Games/LaneBall/Resources"; }

nlohmann::json LevelScene(int number)
{
    return ReadJson(ResourcesRoot() + "/Level" + std::to_string(number) + ".scene.json");
}

static Result Start(std::string command, std::vector<std::string> args, const std::string& dumpPath)
{
    if (!dumpPath.empty()) {
        // Removes the dump of an earlier run, so a program that stops before writing yields null
        // and not old data.
        std::remove(dumpPath.c_str());
        args.push_back("--dump");
        args.push_back(dumpPath);
    }
    const Testing::ProgramOutput run = Testing::RunProgram(std::move(command), args);
    Result result;
    result.status = run.status;
    result.output = run.output;
    if (!dumpPath.empty())
        result.dump = ReadJson(dumpPath);
    return result;
}

Result Run(std::vector<std::string> args, const std::string& dumpPath)
{
    // Both display variables are removed from the environment, so the headless run cannot find a
    // display server through them.
    return Start("env -u DISPLAY -u WAYLAND_DISPLAY " + ShellQuote(LANE_BALL_EXECUTABLE) + " --headless",
                 std::move(args), dumpPath);
}

Result RunWindowed(std::vector<std::string> args, const std::string& dumpPath)
{
    // The program's sanitizer build already leaves the system's display libraries out of its leak report.
    return Start("env " + ShellQuote(LANE_BALL_EXECUTABLE), std::move(args), dumpPath);
}

const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path)
{
    for (const nlohmann::json& object : dump.at("objects"))
        if (object.at("path") == path)
            return &object;
    return nullptr;
}

nlohmann::json Tap(double time, const nlohmann::json& at)
{
    return nlohmann::json{{"time", time}, {"type", "tap"}, {"x", at.at(0)}, {"y", at.at(1)}, {"duration", 0.05}};
}

const nlohmann::json* FindObjectEnding(const nlohmann::json& dump, const std::string& suffix)
{
    for (const nlohmann::json& object : dump.at("objects")) {
        const std::string path = object.at("path");
        // The length is compared first, because the unsigned subtraction would wrap around for a
        // path shorter than the suffix. The first match in dump order wins.
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &object;
    }
    return nullptr;
}

nlohmann::json SteerThroughPickups(const nlohmann::json& level)
{
    std::vector<Pickup> pickups;
    for (const nlohmann::json& item : Root(level, "Items").at("children")) {
        const std::string name = item.at("fields").at("name");
        // Finding the text at position 0 is a test for a prefix, so numbered names match too.
        // "Bonus Coin" needs its own test because it does not begin with "Coin".
        if (name.rfind("Coin", 0) == 0 || name.rfind("Star", 0) == 0 || name.rfind("Bonus Coin", 0) == 0) {
            const nlohmann::json p = Position(item);
            pickups.push_back({p.at(0).get<float>(), p.at(2).get<float>()});
        }
    }
    // The steering below walks forward along the track, so the pickups must be in order of
    // distance and not in scene order.
    std::sort(pickups.begin(), pickups.end(), [](const Pickup& a, const Pickup& b) { return a.z < b.z; });
    const float speed = ForwardSpeed(level);
    const float width = LaneWidth(level);
    nlohmann::json events = nlohmann::json::array();
    int lane = 0; // relative to the middle lane, where the ball starts
    float after = 0; // z of the last pickup passed
    for (const Pickup& pickup : pickups) {
        // Rounds to the nearest lane, with negative numbers on the left: at a lane width of 2, an
        // x of -2 is lane -1.
        const int wanted = static_cast<int>(std::lround(pickup.x / width));
        // Just after the previous pickup, one press per lane, a few frames apart.
        double time = (after + 1.0) / speed;
        // With speed 10, a last pickup at z 9 and two lanes to go, the presses come at 1.00 and
        // 1.07 seconds. Each is held for 0.03, so the key is up again before the next one.
        for (; lane != wanted; time += 0.07) {
            const bool right = wanted > lane;
            events.push_back({{"time", time}, {"type", "key"}, {"key", right ? "right" : "left"}, {"duration", 0.03}});
            lane += right ? 1 : -1;
        }
        after = pickup.z;
    }
    return events;
}

int FramesToFinish(const nlohmann::json& level, float extraSeconds)
{
    // The last child of "Items" is taken as the finish, so its place in the scene matters. At z
    // 120, speed 10 and 2 extra seconds this gives 14 * 60 = 840 frames.
    const float flag = Position(Root(level, "Items").at("children").back()).at(2).get<float>();
    return static_cast<int>(std::ceil((flag / ForwardSpeed(level) + extraSeconds) * 60));
}

} // namespace LaneBallRun
