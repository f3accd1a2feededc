/*
 * Runs immediate-mode windows through whole frames: a window is a function registered with Add and
 * called during frames until Remove is given its id. The tests count clicks to check input, read
 * the null renderer's draws to check output, and remove windows both between frames and from
 * inside the running function. The functions capture the test's locals by reference, so those
 * locals must outlive the frames stepped.
 */
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/ImmediateGui/ImmediateGui.h"
#include "support/EngineTest.h"

#include <imgui.h>

#include <string>

namespace {

using Engine::ImmediateGui;

class ImmediateGuiTest : public Testing::EngineTest {
protected:
    /// A 100 x 40 button "Paint" at (200, 100) from the top-left corner; counts its clicks.
    int32_t AddPaintButton(int& clicks)
    {
        return ImmediateGui::Add([&clicks] {
            // Position and size apply to the next window begun, so both must be set before Begin.
            ImGui::SetNextWindowPos(ImVec2(200, 100));
            ImGui::SetNextWindowSize(ImVec2(100, 40));
            ImGui::Begin("##paint", nullptr, ImGuiWindowFlags_NoDecoration);
            if (ImGui::Button("Paint", ImVec2(100, 40)))
                ++clicks;
            ImGui::End();
        });
    }
};

TEST_F(ImmediateGuiTest, AScriptedTapClicksAButtonWithoutAnyRenderer)
{
    int clicks = 0;
    AddPaintButton(clicks);
    // The pointer counts from the bottom-left: (250, 720 - 120) is the button's middle.
    ScriptInput(R"([{"time": 0.05, "type": "tap", "x": 250, "y": 600, "duration": 0.06},
                    {"time": 0.3, "type": "tap", "x": 50, "y": 50, "duration": 0.06}])");
    Step(30);
    EXPECT_EQ(clicks, 1) << "the tap beside the button clicks nothing";
    EXPECT_EQ(ImmediateGui::FramesRun(), 30);
}

TEST_F(ImmediateGuiTest, TheNullBackEndRecordsTheWidgetsAndARemovedWindowIsGone)
{
    // The back end is moved into the render system, so a borrowed pointer is fetched back from it
    // to read the records.
    auto* renderer = static_cast<Engine::NullRenderer*>(
        Engine::RenderSystem::Install(std::make_unique<Engine::NullRenderer>())->backend());
    int clicks = 0;
    const int32_t id = AddPaintButton(clicks);
    Step(2);
    auto guiDraws = [&] {
        int count = 0;
        for (const auto& draw : renderer->lastFrame().draws)
            if (draw.object == "ImmediateGui") {
                ++count;
                EXPECT_EQ(draw.texture, "ImmediateGui font");
                EXPECT_FALSE(draw.lit);
            }
        return count;
    };
    EXPECT_GT(guiDraws(), 0);
    ImmediateGui::Remove(id);
    Step(2);
    EXPECT_EQ(guiDraws(), 0);
    ImmediateGui::Remove(id); // twice: ignored
}

TEST_F(ImmediateGuiTest, AWindowFunctionMayRemoveItselfWhileTheFrameRuns)
{
    int calls = 0;
    int32_t id = 0;
    // Captured by reference because the function exists before Add returns its id; by the first
    // frame id has been assigned.
    id = ImmediateGui::Add([&] {
        ++calls;
        ImmediateGui::Remove(id);
    });
    Step(3);
    EXPECT_EQ(calls, 1);
}

} // namespace
