/*
 * Runs the real game program on a copy of its resources in which one scene file is cut in half,
 * and checks how the fault is reported and what stays usable. A test first calls Damage, then
 * RunGame, and reads the outcome from the exit status, the output and the JSON state the game
 * dumps. The last test also lays out the undamaged menu in this process, to learn where the
 * buttons are, and looks at a screenshot when there is a display.
 */
#include "GameRun.h"

#include "../AppTest.h"
#include "App/AppResources.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {

// The game's resources with one scene file damaged, as a player would meet them.
class BrokenFilesTest : public AppTest {
protected:
    // Works on a copy in the temporary directory, so the shipped files stay whole. Call it once
    // per test: copying again onto files that already exist is an error.
    void Damage(const std::string& scene)
    {
        std::filesystem::copy(AppResourcesRoot(), resources, std::filesystem::copy_options::recursive);
        // Cut off half-way, as an interrupted copy leaves it.
        const std::string file = resources + "/" + scene + ".scene.json";
        const std::string text = Testing::ReadFile(file);
        // Half of a JSON document has lost its closing brackets, so it cannot parse.
        Testing::WriteFile(file, text.substr(0, text.size() / 2));
    }
    // Takes the arguments by value, because it appends the paths of the damaged copy and a data
    // directory that is removed with the test.
    GameRun::Result RunGame(std::vector<std::string> args, bool windowed = false)
    {
        args.insert(args.end(), {"--resources", resources, "--data-dir", out.path() + "/data"});
        if (!windowed)
            args.push_back("--headless");
        // Leaks reported inside the D-Bus library are ignored, so they do not turn the exit status
        // of a leak-checked build into a failure.
        const std::string suppressions = out.path() + "/leaks.supp";
        Testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
        return GameRun::Run(args, windowed, {"LSAN_OPTIONS=suppressions=" + suppressions});
    }
    nlohmann::json Dump()
    {
        const std::string text = Testing::ReadFile(dump);
        EXPECT_FALSE(text.empty());
        // An empty dump is recorded as a failure, yet the caller still gets an object, so its
        // value() lookups fall back to their defaults instead of the parser throwing.
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }
    // Must be declared before the two paths below, whose initialisers call out.path().
    Testing::TempDir out;
    std::string resources = out.path() + "/Resources";
    std::string dump = out.path() + "/dump.json";
};

TEST_F(BrokenFilesTest, ADamagedFirstSceneIsNamedWithItsFaultNotAsMissing)
{
    Damage("Splash");
    const GameRun::Result r = RunGame({"--frames", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("colour-toy: the scene 'Splash' could not be loaded: Splash.scene.json: "),
              std::string::npos)
        << r.output;
    // The file is there but unreadable, so the message for a missing scene must not appear.
    EXPECT_EQ(r.output.find("no Splash.scene.json"), std::string::npos) << r.output;
}

TEST_F(BrokenFilesTest, ADamagedMenuKeepsTheSplashAndSaysSo)
{
    Damage("Menu");
    const GameRun::Result r = RunGame({"--frames", "300", "--dump", dump});
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json state = Dump();
    EXPECT_EQ(state.value("activeScene", ""), "Splash");
    ASSERT_TRUE(state.contains("sceneLoadProblem")) << r.output;
    EXPECT_EQ(state["sceneLoadProblem"]["notice"], "The Menu scene could not be opened");
    const std::string cause = state["sceneLoadProblem"]["cause"];
    // rfind with position 0 can match only at the start, so this asks whether the cause begins
    // with the file name.
    EXPECT_EQ(cause.rfind("Menu.scene.json: ", 0), 0u) << cause;
    EXPECT_NE(r.output.find(cause), std::string::npos) << "the log has the same line:\n" << r.output;
}

TEST_F(BrokenFilesTest, ADamagedModelSceneLeavesTheMenuUsableWithANoticeOnScreen)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Menu"));
    Step();
    // The buttons' rectangles are read next, so the layout has to be up to date.
    Canvas::ForceUpdateCanvases();
    const Rect car = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/CarButton")->transform())->worldRect();
    const Rect robot = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/RobotButton")->transform())->worldRect();
    // Taps the middle of a rectangle: one starting at x = 100 and 50 wide is tapped at 125.
    auto tap = [](double time, Rect r) {
        return nlohmann::json{{"time", time}, {"type", "tap"}, {"x", r.x + r.width / 2}, {"y", r.y + r.height / 2}};
    };
    Damage("Car");
    const std::string broken = out.path() + "/broken.json", after = out.path() + "/after.json";
    Testing::WriteFile(broken, nlohmann::json::array({tap(0.3, car)}).dump());
    // Starts with the same failing tap, then presses the robot button half a second later, which
    // is why its run gets 70 frames and not 40.
    Testing::WriteFile(after, nlohmann::json::array({tap(0.3, car), tap(0.8, robot)}).dump());

    GameRun::Result r = RunGame({"--scene", "Menu", "--frames", "40", "--input", broken, "--dump", dump});
    ASSERT_EQ(r.status, 0) << r.output;
    nlohmann::json state = Dump();
    EXPECT_EQ(state.value("activeScene", ""), "Menu");
    ASSERT_TRUE(state.contains("sceneLoadProblem"));
    EXPECT_EQ(state["sceneLoadProblem"]["scene"], "Car");

    // The other buttons still work, and the notice goes with the next scene that opens.
    r = RunGame({"--scene", "Menu", "--frames", "70", "--input", after, "--dump", dump});
    ASSERT_EQ(r.status, 0) << r.output;
    state = Dump();
    EXPECT_EQ(state.value("activeScene", ""), "Robot");
    EXPECT_FALSE(state.contains("sceneLoadProblem"));

    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display for the picture";
    const std::string png = out.path() + "/notice.png";
    r = RunGame({"--scene", "Menu", "--frames", "40", "--input", broken, "--screenshot", png}, true);
    if (r.status != 0 && r.output.find("could not be opened") != std::string::npos)
        GTEST_SKIP() << "no window or GL context";
    ASSERT_EQ(r.status, 0) << r.output;
    const std::unique_ptr<Texture2D> shot = Texture2D::LoadPng(png);
    ASSERT_TRUE(shot);
    // The notice is a dark red band across the lower middle of the screen, over the light menu.
    int red = 0;
    // Takes 34 samples, from x = 300 to 960. More than 25 must be dark red, so a few may miss
    // without failing the test.
    for (int x = 300; x < 980; x += 20) {
        const Color c = shot->GetPixel(x, 118); // the band's margin below its text
        red += c.r > 0.4f && c.g < 0.25f && c.b < 0.25f;
    }
    EXPECT_GT(red, 25) << "the notice is on screen";
}

} // namespace
