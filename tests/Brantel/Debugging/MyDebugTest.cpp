/*
 * Checks a logging and line-drawing helper: which entries its level lets through, how it formats
 * them, and which edges its shapes turn into. The level starts at None in a new runtime, so a test
 * that expects output sets it first. The drawing tests install a recording renderer and a main
 * camera, call a draw method, step a frame and count the records named "DebugLine" in the last
 * frame. Lines stay until their duration in game time is over, or for one frame if they have none.
 */
#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Text.h"
#include "support/EngineTest.h"

#include <functional>
#include <memory>
#include <vector>

using Brantel::Debugging::MyDebug;
using Engine::LogType;
using Level = MyDebug::DebugLevelType;

class MyDebugTest : public Testing::EngineTest {};

TEST_F(MyDebugTest, EachLevelLetsThroughItsOwnAndHigherEntries)
{
    struct Case {
        Level level;
        int messages, warnings, errors;
    };
    // Each severity is written twice below, once plainly and once with a format, so a level that
    // lets it through gives 2. Warning, for example, gives 0 messages, 2 warnings and 2 errors.
    const Case cases[] = {
        {Level::Information, 2, 2, 2},
        {Level::Warning, 0, 2, 2},
        {Level::Error, 0, 0, 2},
        {Level::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The counts are totals since the last clear, so without this the second case would
        // include the entries of the first.
        log().Clear();
        MyDebug::SetDebugLevel(c.level);
        MyDebug::Log("m");
        MyDebug::LogF("m {0}", 1);
        MyDebug::LogWarning("w");
        MyDebug::LogWarningF("w {0}", 2);
        MyDebug::LogError("e");
        MyDebug::LogErrorF("e {0}", 3);
        EXPECT_EQ(log().Count(LogType::Log), c.messages) << static_cast<int>(c.level);
        EXPECT_EQ(log().Count(LogType::Warning), c.warnings) << static_cast<int>(c.level);
        EXPECT_EQ(log().Count(LogType::Error), c.errors) << static_cast<int>(c.level);
    }
}

TEST_F(MyDebugTest, SilentUntilALevelIsSetAndAgainInEveryNewRuntime)
{
    EXPECT_EQ(MyDebug::DebugLevel(), Level::None);
    MyDebug::LogError("nothing");
    EXPECT_EQ(log().Count(LogType::Error), 0);
    MyDebug::SetDebugLevel(Level::Information);
    // The level set just above must not survive into the new runtime.
    RestartRuntime();
    EXPECT_EQ(MyDebug::DebugLevel(), Level::None);
}

TEST_F(MyDebugTest, FormatsPositionallyAndThrowWritesAnUnfilteredWarning)
{
    MyDebug::SetDebugLevel(Level::Information);
    // Placeholders pick arguments by position, whatever order they appear in: {1} takes the 2 and
    // {0} the "a".
    MyDebug::LogF("{1} before {0}", "a", 2);
    EXPECT_EQ(log().Count(LogType::Log, "2 before a"), 1) << log().Dump();
    MyDebug::LogF("{5}", 1); // a broken format is reported, not thrown
    EXPECT_EQ(log().CountContaining(LogType::Log, "format error"), 1);

    // Even at None the next call must get through. Despite its name, Throw raises nothing here and
    // writes a warning that the level does not hold back.
    MyDebug::SetDebugLevel(Level::None);
    MyDebug::Throw("careful");
    EXPECT_EQ(log().Count(LogType::Warning, "careful"), 1);
}

TEST_F(MyDebugTest, DebugTextShowsOnTheNamedTextWidgetOnlyInADebugBuild)
{
    // The object's name is what ties it to DebugText: the method is given a text and no widget.
    auto* widget = Engine::GameObject::Create("DebugText")->AddComponent<Engine::Text>();
    widget->SetText("before");
    Engine::Application::SetDebugBuild(false);
    MyDebug::DebugText("release");
    EXPECT_EQ(widget->text(), "before");
    Engine::Application::SetDebugBuild(true);
    MyDebug::DebugText("shown");
    EXPECT_EQ(widget->text(), "shown");

    // Destroyed at once and not at the end of a frame, so the very next call already finds no
    // object.
    Engine::Object::DestroyImmediate(widget->gameObject());
    MyDebug::DebugText("nowhere to show it"); // no object: nothing happens
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

namespace {

class MyDebugDrawingTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto backend = std::make_unique<Engine::NullRenderer>();
        // The bare pointer has to be taken before the move, after which the render system owns the
        // back-end.
        renderer = backend.get();
        Engine::RenderSystem::Install(std::move(backend));
        Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Engine::Camera>();
    }
    // Looks at the last frame alone and skips other draws, so a count tells how many lines are
    // alive right now.
    std::vector<Engine::DrawRecord> LinesDrawn() const
    {
        std::vector<Engine::DrawRecord> lines;
        for (const Engine::DrawRecord& d : renderer->lastFrame().draws)
            if (d.object == "DebugLine")
                lines.push_back(d);
        return lines;
    }
    // Borrowed from the render system, so it must not be used after a restart; the last test
    // restarts and checks the render system instead.
    Engine::NullRenderer* renderer = nullptr;
};

// The fourth component is 1 so that the matrix's translation applies to the point as well.
Engine::Vector3 Apply(const Engine::Matrix4x4& m, Engine::Vector3 p)
{
    return Engine::Vector3(m * Engine::Vector4(p, 1));
}

} // namespace

TEST_F(MyDebugDrawingTest, ShapesBecomeTheirEdgesDrawnOverTheScene)
{
    struct Case {
        const char* shape;
        std::function<void()> draw;
        size_t lines;
    };
    // A cube has 12 edges and a rectangle 4, while a point is shown by 3 lines. A line whose ends
    // coincide has no direction and gives no draw at all.
    const Case cases[] = {
        {"line",
         [] {
             MyDebug::DrawLine({0, 0, 0}, {1, 0, 0}, Engine::Color(1, 0, 0));
         },
         1},
        {"ray",
         [] {
             MyDebug::DrawRay({0, 0, 0}, {0, 2, 0});
         },
         1},
        {"cube",
         [] {
             MyDebug::DrawCube({0, 0, 5}, {1, 2, 3});
         },
         12},
        {"rect",
         [] {
             MyDebug::DrawRect({0, 0, 4, 2});
         },
         4},
        {"point",
         [] {
             MyDebug::DrawPoint({1, 1, 1});
         },
         3},
        {"gizmo rect",
         [] {
             MyDebug::DrawGizmoRect({0, 0, 1, 1}, 2);
         },
         4},
        {"zero-length line",
         [] {
             MyDebug::DrawLine({1, 1, 1}, {1, 1, 1});
         },
         0},
    };
    for (const Case& c : cases) {
        c.draw();
        Step(1);
        EXPECT_EQ(LinesDrawn().size(), c.lines) << c.shape;
        // Also clears the way for the next shape, whose count would otherwise include these lines.
        Step(1);
        EXPECT_EQ(LinesDrawn().size(), 0u) << c.shape << ": a line without a duration lasts one frame";
    }
}

TEST_F(MyDebugDrawingTest, ALineSpansItsEndsAndLastsItsDuration)
{
    MyDebug::DrawLine({1, 2, 3}, {1, 2, 7}, Engine::Color(0, 1, 0), 0.1f);
    Step(1);
    auto lines = LinesDrawn();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].lit);
    EXPECT_EQ(lines[0].color, Engine::Color(0, 1, 0));
    // The unit cube's end faces land on the line's ends.
    const Engine::Vector3 a = Apply(lines[0].model, {0, 0, -0.5f});
    // The line runs 4 units along z from 3 to 7, so its cube is centred at z = 5 and the local
    // ends at -0.5 and 0.5 land on 3 and 7.
    const Engine::Vector3 b = Apply(lines[0].model, {0, 0, 0.5f});
    // Both distances are at least 0, so their sum can be near 0 only if both ends match.
    EXPECT_NEAR(glm::distance(a, Engine::Vector3(1, 2, 3)) + glm::distance(b, Engine::Vector3(1, 2, 7)), 0, 1e-4f)
        << "or the reverse direction";

    // At 0.02 s a frame, four frames make 0.08 s, still under 0.1 s; the two that follow make 0.12
    // s.
    Step(3); // 0.08 s of game time in all
    EXPECT_EQ(LinesDrawn().size(), 1u);
    Step(2);
    EXPECT_EQ(LinesDrawn().size(), 0u) << "gone once 0.1 s have passed";
}

TEST_F(MyDebugDrawingTest, WithoutARendererDrawingIsIgnored)
{
    // SetUp has installed a renderer, and the restart is what takes it away, as the check on
    // Current() confirms.
    RestartRuntime();
    // The long duration keeps the lines pending during the step, so the frame itself also has to
    // cope without a renderer.
    MyDebug::DrawCube({0, 0, 0}, {1, 1, 1}, Engine::Color::white(), 10);
    Step(1);
    EXPECT_EQ(Engine::RenderSystem::Current(), nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}
