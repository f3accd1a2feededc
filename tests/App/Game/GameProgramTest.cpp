/*
 * Runs the built game as a separate process with real command lines, then judges it by its exit
 * status, its printed output and the JSON state dump it writes. Where a test needs taps, it first
 * loads the same scene inside the test process to work out pixel positions, writes those into an
 * input script, and hands the script to the program. The positions carry over only while both
 * sides lay the scene out on the same screen size. Frame limits and script times go together at 60
 * frames a second, so 90 frames cover 1.5 seconds of script.
 */
#include "GameRun.h"

#include "../AppTest.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

class GameProgramTest : public AppTest {
protected:
    // An empty dump fails the test but still gives an empty object, so parsing does not throw.
    // Callers that then use at() get an exception for the missing key, while value() falls back to
    // its default.
    nlohmann::json ReadDump(const std::string& path)
    {
        const std::string text = Testing::ReadFile(path);
        EXPECT_FALSE(text.empty()) << "no dump at " << path;
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }
    /// Where an object of a loaded scene shows on the 1280x720 screen, checked to pick it.
    Vector2 ScreenPointOf(const std::string& path, Vector3 offset = {0, 0, 0})
    {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go)
            return {};
        const Vector3 p = Camera::main()->WorldToScreenPoint(go->transform()->position() + offset);
        // Rounded to a whole pixel before the pick, so the point that is checked is exactly the
        // one that goes into the script.
        const Vector2 point(std::round(p.x), std::round(p.y));
        // The pick must return this very object. A part in front of it, or a child such as the
        // cabin on the car, would take the tap instead and the script would test the wrong thing.
        GameObject* picked = PointerEvents::PickObject(point);
        EXPECT_EQ(picked, go) << path << " is not what a tap at " << point.x << "," << point.y << " reaches ("
                              << (picked ? picked->name() : "nothing") << ")";
        return point;
    }
    Vector2 ButtonCentre(const std::string& path)
    {
        // Brings the layout up to date first, as the rectangle read below depends on it.
        Canvas::ForceUpdateCanvases();
        GameObject* go = GameObject::Find(path);
        // Null both for a missing object and for one without a RectTransform, so the one
        // expectation below covers both.
        auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        EXPECT_NE(rect, nullptr) << path;
        if (!rect)
            return {};
        const Rect r = rect->worldRect();
        return {std::round(r.x + r.width / 2), std::round(r.y + r.height / 2)};
    }
    // Writes one tap per (seconds, point) pair, each held for 0.1 seconds, and returns the path
    // for --input. The name becomes the file name, so using a name twice in one test overwrites
    // the earlier script.
    std::string Script(const std::string& name, const std::vector<std::pair<double, Vector2>>& taps)
    {
        nlohmann::json events = nlohmann::json::array();
        for (const auto& [time, at] : taps)
            events.push_back({{"time", time}, {"type", "tap"}, {"x", at.x}, {"y", at.y}, {"duration", 0.1}});
        const std::string path = out.path() + "/" + name + ".json";
        Testing::WriteFile(path, events.dump());
        return path;
    }
    // googletest builds a new fixture for each test, so dumps, scripts and saved data are shared
    // by the runs of one test but not between tests.
    Testing::TempDir out;
};

TEST_F(GameProgramTest, HelpAndBadCommandLines)
{
    const GameRun::Result help = GameRun::Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos) << help.output;

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is only a part of the expected output, so the wording around it may change. Run
    // takes the display away by default, which is why the case without --headless ends in the
    // xvfb-run hint even on a desktop. The size 10x10 is well formed but under the minimum of
    // 64x64.
    const std::vector<Case> cases = {
        {{"--headless", "--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--frames", "-3"}, "--frames needs a whole number of at least 0, not '-3'"},
        {{"--headless", "--frames"}, "--frames needs a number of frames"},
        {{"--headless", "--scene", "Nowhere", "--frames", "1"}, "unknown scene 'Nowhere'"},
        {{"--headless", "--resources", out.path() + "/missing", "--frames", "1"}, "resources folder"},
        {{"--headless", "--input", out.path() + "/missing.json"}, "input script"},
        {{"--headless", "--screenshot", out.path() + "/a.png"}, "--screenshot needs the windowed renderer"},
        {{"--frames", "1"}, "xvfb-run"},
        {{"--headless", "--window", "720"},
         "--window needs a size from 64x64 to 16384x16384 such as 720x1280, not '720'"},
        {{"--headless", "--window", "10x10"}, "--window needs a size"},
    };
    for (const Case& c : cases) {
        const GameRun::Result r = GameRun::Run(c.args);
        EXPECT_NE(r.status, 0) << c.message;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << "expected '" << c.message << "' in: " << r.output;
    }
    // The same failure must name the other way out as well: running headless.
    const GameRun::Result noDisplay = GameRun::Run({"--frames", "1"});
    EXPECT_NE(noDisplay.output.find("--headless"), std::string::npos) << noDisplay.output;
}

TEST_F(GameProgramTest, TheSplashSceneMovesOnToTheMenuAfterItsTime)
{
    const std::string dump = out.path() + "/dump.json";
    // One run on each side of the change at 3 x 60 = 180 frames: 170 frames end at about 2.8
    // seconds, still in the splash, and 200 at about 3.3 seconds, in the menu.
    for (int frames : {170, 200}) {
        const GameRun::Result r = GameRun::Run(
            {"--headless", "--frames", std::to_string(frames), "--dump", dump, "--data-dir", out.path() + "/data"});
        // Stops here on failure, because the second run writes to the same dump path and the first
        // run's state could otherwise be read as its own.
        ASSERT_EQ(r.status, 0) << r.output;
        const nlohmann::json state = ReadDump(dump);
        EXPECT_EQ(state.at("frameCount"), frames);
        EXPECT_EQ(state.at("activeScene"), frames < 180 ? "Splash" : "Menu") << "three seconds at 60 frames a second";
        EXPECT_NE(GameRun::FindObject(state, "/GameManager"), nullptr);
    }
}

TEST_F(GameProgramTest, TheSoundSwitchLastsIntoTheNextSceneAndQuitEndsTheRun)
{
    // Loaded in the test process only to measure the buttons; the program loads its own copy of
    // the scene through --scene.
    ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
    Step();
    const Vector2 sound = ButtonCentre("Canvas/SoundButton");
    const Vector2 car = ButtonCentre("Canvas/CarButton");
    const Vector2 quit = ButtonCentre("Canvas/QuitButton");
    const std::string dump = out.path() + "/dump.json";

    // Sound is tapped at 0.3 s and the car at 0.8 s, which leaves 0.7 s of the 1.5 s run for the
    // scene change.
    const GameRun::Result toCar =
        GameRun::Run({"--headless", "--scene", "Menu", "--frames", "90", "--dump", dump, "--input",
                      Script("sound", {{0.3, sound}, {0.8, car}}), "--data-dir", out.path() + "/data"});
    ASSERT_EQ(toCar.status, 0) << toCar.output;
    nlohmann::json state = ReadDump(dump);
    EXPECT_EQ(state.value("activeScene", ""), "Car");
    EXPECT_TRUE(state.value("audioPaused", false)) << "switched off in the menu, still off in the car";

    // The limit of 600 frames is ten seconds, while the tap on quit is over by 0.4 s, or about
    // frame 24. A count under 60 therefore shows that the button ended the run. The default of 600
    // makes a dump without a frame count fail too.
    const GameRun::Result quitting =
        GameRun::Run({"--headless", "--scene", "Menu", "--frames", "600", "--dump", dump, "--input",
                      Script("quit", {{0.3, quit}}), "--data-dir", out.path() + "/data"});
    EXPECT_EQ(quitting.status, 0) << quitting.output;
    state = ReadDump(dump);
    EXPECT_LT(state.value("frameCount", 600), 60) << "the quit button ends the run long before the frame limit";
    EXPECT_EQ(state.value("activeScene", ""), "Menu");
}

TEST_F(GameProgramTest, TappingAndDraggingTheCarHeadless)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Car")) << log().Dump();
    Step();
    const Vector2 cabin = ScreenPointOf("Car/Cabin");
    // Measured from the car's position to a spot where the body itself is picked and not one of
    // its parts.
    const Vector2 body = ScreenPointOf("Car", {-0.4f, -0.1f, -0.8f});
    // Taken from the scene, so the expected turn is relative and the test holds whatever way the
    // car faces at the start.
    const float startYaw = GameObject::Find("Car")->transform()->eulerAngles().y;

    // Three taps on the cabin, then a drag on the body: 100 pixels right and 60 up in steps.
    nlohmann::json events = nlohmann::json::array();
    // Taps start at 0.3, 0.6 and 0.9 s and last 0.1 s each, so each is released before the next
    // begins and the last is over well before the drag at 1.4 s.
    for (int tap = 0; tap < 3; ++tap)
        events.push_back(
            {{"time", 0.3 + 0.3 * tap}, {"type", "tap"}, {"x", cabin.x}, {"y", cabin.y}, {"duration", 0.1}});
    events.push_back({{"time", 1.4}, {"type", "pointerDown"}, {"x", body.x}, {"y", body.y}});
    // Five moves of (20, 12) pixels, from 1.5 to 1.9 s, add up to (100, 60).
    for (int step = 1; step <= 5; ++step)
        events.push_back({{"time", 1.4 + 0.1 * step},
                          {"type", "pointerMove"},
                          {"x", body.x + 20 * step},
                          {"y", body.y + 12 * step}});
    // Released at 2.2 s, inside the 150 frames (2.5 s) of the run, so the dump shows the car after
    // the drag has ended.
    events.push_back({{"time", 2.2}, {"type", "pointerUp"}});
    const std::string script = out.path() + "/input.json";
    Testing::WriteFile(script, events.dump());

    const std::string dump = out.path() + "/dump.json";
    const GameRun::Result r = GameRun::Run({"--headless", "--scene", "Car", "--frames", "150", "--input", script,
                                            "--dump", dump, "--data-dir", out.path() + "/data"});
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json state = ReadDump(dump);
    EXPECT_EQ(state.at("activeScene"), "Car");

    const nlohmann::json* cabinState = GameRun::FindObject(state, "/Car/Cabin");
    ASSERT_NE(cabinState, nullptr);
    EXPECT_EQ(GameRun::MaterialNames(*cabinState), std::vector<std::string>{"SunYellow"})
        << "Glass, then Snow, Charcoal and SunYellow after three taps";
    // A part that was never touched keeps its material, so the taps painted the cabin alone.
    const nlohmann::json* wheel = GameRun::FindObject(state, "/Car/WheelFrontLeft");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(GameRun::MaterialNames(*wheel), std::vector<std::string>{"Tyre"});

    // The turn is checked against the starting yaw but the height as an absolute value: 60 pixels
    // x 0.01 = 0.6, which counts on the car standing at height 0 in the scene.
    const nlohmann::json* car = GameRun::FindObject(state, "/Car");
    ASSERT_NE(car, nullptr);
    // "Mouse X" is 0.1 per pixel and the model turns 2 degrees per unit: 100 px right is -20.
    EXPECT_NEAR(car->at("eulerAngles")[1].get<float>(), startYaw - 20, 0.01f);
    // 0.01 world units per pixel of lift.
    EXPECT_NEAR(car->at("position")[1].get<float>(), 0.6f, 1e-4f);
}

} // namespace
