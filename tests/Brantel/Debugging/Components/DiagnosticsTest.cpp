/*
 * Checks the debugging aids: a log written to disk, a log panel on screen, buttons that win or
 * lose the level, and objects kept in debug builds alone. Most tests load a scene that holds these
 * components, write log entries or replay taps, then look at the file, the panel's entries or the
 * level's state. Build type and data folder are read while the scene loads, so a test that changes
 * them does so before loading. The on-screen widgets run with or without a renderer.
 */
#include "Brantel/Debugging/Components/DummyGameLoop.h"
#include "Brantel/Debugging/Components/LogToDisk.h"
#include "Brantel/Debugging/Components/LogToScreen.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/ImmediateGui/ImmediateGui.h"
#include "support/BrantelTest.h"

#include <filesystem>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

using Brantel::Debugging::Components::DummyGameLoop;
using Brantel::Debugging::Components::LogToDisk;
using Brantel::Debugging::Components::LogToScreen;
using Brantel::GameStructure::Levels::LevelManager;
using Engine::LogType;

namespace {

class DiagnosticsTest : public Testing::BrantelTest {
protected:
    // The fixture folder comes first and holds the test scenes; the framework's own resources are
    // the second place to look.
    DiagnosticsTest() : BrantelTest({Testing::FixturePath("ads"), Brantel::FrameworkResourcesRoot()}) {}

    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        // Debug is the starting point for these tests. A test of a release build turns it off
        // after the runtime is made and before it loads its scene.
        Engine::Application::SetDebugBuild(true);
    }

    static std::vector<std::string> Lines(const std::string& path)
    {
        std::vector<std::string> lines;
        std::istringstream in(Testing::ReadFile(path));
        // A newline at the very end of the file adds no empty line here, so the size of the result
        // is the number of lines written.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string LogPath() const { return dataDir() + "/errors.txt"; }
};

TEST_F(DiagnosticsTest, LogToDiskWritesOneFlushedLinePerErrorOrExceptionAndReplacesTheFileAtStart)
{
    // Leftover text makes the difference visible between replacing the file and appending to it.
    Testing::WriteFile(LogPath(), "left from the last run\n");
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    ASSERT_TRUE(LogToDisk::IsActive());
    EXPECT_EQ(LogToDisk::Instance()->FilePath(), LogPath());
    EXPECT_EQ(Testing::ReadFile(LogPath()), "") << "the earlier file is replaced";

    Engine::Log::Message("just a message");
    Engine::Log::Warning("just a warning");
    Engine::Log::Write(LogType::Assert, "an assert");
    // The line break inside the message has to be written as a backslash and an n, or this one
    // entry would take two lines and the count of 2 below would be 3.
    Engine::Log::Error("paint pot\nempty");
    Engine::Log::Exception("brush broke");
    // Read while the file is still open: every line is already on disk.
    const std::vector<std::string> lines = Lines(LogPath());
    // Five entries were logged; the message, the warning and the assert must not be among the
    // lines.
    ASSERT_EQ(lines.size(), 2u) << Testing::ReadFile(LogPath());
    struct Expected {
        const char* message;
        const char* type;
    };
    const Expected expected[] = {{R"(paint pot\nempty)", "Error"}, {"brush broke", "Exception"}};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        // "Logged at: MM/dd/yyyy HH:mm:ss - Log Desc: <message> - Trace: <trace> - Type: <type>"
        ASSERT_TRUE(line.starts_with("Logged at: "));
        // "Logged at: " is 11 characters long and the time stamp 19, so the remainder starts at 11
        // + 19 = 30.
        const std::string stamp = line.substr(11, 19);
        // Compares with a mask in which d stands for a digit and other characters stand for
        // themselves. The cast to unsigned char is needed because isdigit is undefined for
        // negative values.
        for (size_t k = 0; k < stamp.size(); ++k)
            EXPECT_TRUE(std::string("dd/dd/dddd dd:dd:dd")[k] == 'd'
                            ? std::isdigit(static_cast<unsigned char>(stamp[k])) != 0
                            : stamp[k] == "dd/dd/dddd dd:dd:dd"[k])
                << stamp;
        const std::string rest = line.substr(30);
        const std::string head = std::string(" - Log Desc: ") + expected[i].message + " - Trace: ";
        ASSERT_TRUE(rest.starts_with(head));
        const std::string tail = std::string(" - Type: ") + expected[i].type;
        ASSERT_TRUE(rest.ends_with(tail));
        // What lies between head and tail is the trace, so a strictly greater length means that
        // the trace is not empty.
        EXPECT_GT(rest.size(), head.size() + tail.size()) << "errors carry their stack trace";
    }

    RestartRuntime();
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    EXPECT_EQ(Testing::ReadFile(LogPath()), "") << "a new start begins a new file";
}

TEST_F(DiagnosticsTest, LogToDiskInAReleaseBuildWithDebugBuildsOnlyWritesNothing)
{
    // Has to come before the load, since the file is opened while the scene loads.
    Engine::Application::SetDebugBuild(false);
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    ASSERT_TRUE(LogToDisk::IsActive()) << "registered all the same";
    EXPECT_FALSE(LogToDisk::Instance()->IsWriting());
    Engine::Log::Error("not written");
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    EXPECT_EQ(LogToDisk::Instance()->gameObject()->scene(), &runtime().activeScene()) << "stays transient";
}

TEST_F(DiagnosticsTest, AnUnwritableFolderGivesOneWarningAndTheGameGoesOn)
{
    // A data folder that is in fact a file: no one, not even the superuser, writes inside it.
    const std::string notAFolder = dataDir() + "/not-a-folder";
    Testing::WriteFile(notAFolder, "");
    // The log path becomes a file inside a file, which cannot be opened.
    Engine::Application::SetPersistentDataPath(notAFolder);
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    EXPECT_FALSE(LogToDisk::Instance()->IsWriting());
    EXPECT_EQ(
        log().CountContaining(LogType::Warning, "LogToDisk: cannot write the log file '" + notAFolder + "/errors.txt'"),
        1)
        << log().Dump();
    Engine::Log::Error("still running");
    Step(3);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelRunning());
    // Still one warning after a further error and three frames: the failure is reported once, not
    // for each entry that could not be written.
    EXPECT_EQ(log().Count(LogType::Warning), 1) << log().Dump();
}

TEST_F(DiagnosticsTest, LogToScreenWithMaxLinesTwoKeepsTheLastTwoEntries)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    Engine::Log::Message("red");
    Engine::Log::Warning("green");
    Engine::Log::Exception("blue");
    auto* screen = Engine::GameObject::Find("Diagnostics")->GetComponent<LogToScreen>();
    EXPECT_EQ(screen->Output, "blue");
    EXPECT_FALSE(screen->Stack.empty());
    ASSERT_EQ(LogToScreen::Entries().size(), 2u);
    // Three entries were logged and two are kept, so "red" is the one dropped. An entry starts
    // with its own line break, and the exception has its stack added after the message.
    EXPECT_EQ(LogToScreen::Entries()[0], "\n [Warning] : green");
    EXPECT_EQ(LogToScreen::Entries()[1], "\n [Exception] : blue\n" + screen->Stack);
    EXPECT_EQ(LogToScreen::Text(), LogToScreen::Entries()[0] + LogToScreen::Entries()[1]);

    screen->SetEnabled(false);
    Engine::Log::Message("while disabled");
    EXPECT_EQ(screen->Output, "blue") << "listens only while enabled";
}

TEST_F(DiagnosticsTest, TheTestButtonsSitInTheChosenCorner)
{
    using Placement = DummyGameLoop::PlacementType;
    struct Case {
        Placement placement;
        Engine::Vector2 win, lose;
    };
    // On a 1280 by 720 screen the right column is at 1280 - 85 = 1195 and the left at 10. "Win"
    // lies 35 below "Lose" in each corner: 45 and 10 at the top, 720 - 35 = 685 and 720 - 70 = 650
    // at the bottom.
    const Case cases[] = {
        {Placement::TopRight, {1195, 45}, {1195, 10}},
        {Placement::TopLeft, {10, 45}, {10, 10}},
        {Placement::BottomRight, {1195, 685}, {1195, 650}},
        {Placement::BottomLeft, {10, 685}, {10, 650}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        EXPECT_EQ(DummyGameLoop::WinButtonPosition(c.placement, 1280, 720), c.win);
        EXPECT_EQ(DummyGameLoop::LoseButtonPosition(c.placement, 1280, 720), c.lose);
    }
}

TEST_F(DiagnosticsTest, TappingTheOnScreenButtonsShowsTheLogAndWinsTheLevel)
{
    // The render system owns the back-end, and this pointer merely borrows it. It is installed
    // before the scene loads so that the widgets have something to draw to from the first frame.
    auto* renderer = static_cast<Engine::NullRenderer*>(
        Engine::RenderSystem::Install(std::make_unique<Engine::NullRenderer>())->backend());
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    auto* screen = Engine::GameObject::Find("Diagnostics")->GetComponent<LogToScreen>();
    Step(); // the level starts at the first frame
    ASSERT_TRUE(LevelManager::Instance()->IsLevelRunning());
    EXPECT_TRUE(screen->Hidden());
    ScriptInput(Testing::ReadFile(Testing::FixturePath("ads/ShowLogAndWin.input.json")));
    // The script holds two taps. These 15 frames cover the one on "Show" and the next 15 the one
    // on "Win", which is why the level must still be running in between.
    Step(15);
    EXPECT_FALSE(screen->Hidden()) << "\"Show\" opens the panel";
    EXPECT_TRUE(LevelManager::Instance()->IsLevelRunning());
    Step(15);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelFinished()) << "\"Win\" ends the level";
    // 1 + 15 + 15 = 31 frames have been stepped, well over the bound.
    EXPECT_GT(Engine::ImmediateGui::FramesRun(), 20);
    int guiDraws = 0;
    for (const auto& draw : renderer->lastFrame().draws)
        guiDraws += draw.object == "ImmediateGui";
    EXPECT_GT(guiDraws, 0) << "the null back-end records the widgets";
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(DiagnosticsTest, WithoutARendererTheWidgetsStillRunAndNothingDraws)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Debug")) << log().Dump();
    Engine::GameObject::Find("Diagnostics")->GetComponent<DummyGameLoop>()->Placement =
        DummyGameLoop::PlacementType::BottomLeft;
    // Tap positions count y from the bottom while button positions count it from the top: 720 - 22
    // = 698 lies just under the button's top edge at 685, and x = 47 is 37 to the right of its
    // left edge.
    ScriptInput(R"([{"time": 0.1, "type": "tap", "x": 47, "y": 22, "duration": 0.06}])"); // "Win" at (10, 685)
    Step(15);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelFinished());
}

TEST_F(DiagnosticsTest, ADebugOnlyObjectIsKeptInDebugBuildsAndGoneBeforeItRunsInOthers)
{
    // Listed last on its object, so it must still act before the log and the buttons wake.
    const struct {
        bool debugBuild;
    } cases[] = {{false}, {true}, {false}};
    // The second run without debug comes after a debug one, so it also shows that nothing carries
    // over from it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debugBuild ? "debug build" : "not a debug build");
        RestartRuntime();
        // The fixture turns debug on for a new runtime, so the case's own value has to be set
        // after the restart.
        Engine::Application::SetDebugBuild(c.debugBuild);
        const std::string file = dataDir() + "/debug-only.txt";
        // A file written in the debug case would otherwise make the last case look as if it had
        // logged. Removing a file that does not exist is no error.
        std::filesystem::remove(file);
        ASSERT_TRUE(runtime().LoadSceneNow("DebugOnly")) << log().Dump();
        ScriptInput(R"([{"time": 0.1, "type": "tap", "x": 47, "y": 22, "duration": 0.06}])"); // "Win"
        // Without debug the object that holds the buttons is gone, so the same tap hits nothing
        // and the level goes on.
        Step(15);
        EXPECT_EQ(Engine::GameObject::Find("Debugging") != nullptr, c.debugBuild);
        EXPECT_EQ(Engine::GameObject::Find("Notes") != nullptr, c.debugBuild) << "children go with it";
        EXPECT_EQ(LevelManager::Instance()->IsLevelFinished(), c.debugBuild) << "the Win button works only in debug";
        EXPECT_EQ(std::filesystem::exists(file), c.debugBuild) << "the disk log never opened its file";
        EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
    }
}

} // namespace
