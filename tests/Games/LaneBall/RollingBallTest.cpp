/*
 * Feeds one input script at a time to a lone ball and checks three things afterwards: the lane it
 * aims for, its sideways position and how far it has rolled. The fixture sets up the types and the
 * screen size, Ball() makes a fresh ball, and the table in the test pairs each script with the
 * lane it must lead to.
 */
#include "RollingBall.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "LaneBallTypes.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The ball's steering on its own: each way the player can steer, on a 720x1280 phone screen.

namespace {

using LaneBall::RollingBall;

class RollingBallTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("LaneBall", &LaneBall::RegisterTypes);
        // The scripts give positions in pixels, so their meaning hangs on this size: the halves
        // meet at x = 360, which puts a tap at 100 on the left and one at 620 on the right.
        Engine::Screen::SetSize(720, 1280);
    }
    RollingBall* Ball()
    {
        Engine::GameObject* go = Engine::GameObject::Create("Ball");
        return go->AddComponent<RollingBall>();
    }
};

TEST_F(RollingBallTest, KeysDragsAndHalfScreenTapsChangeLanesWithinTheLane)
{
    struct Case {
        std::string what;
        std::string script;
        int32_t lane; // from the left; the ball starts in the middle one, 1
    };
    // Distances decide between tap and drag. The wobble from 600 to 592 moves left by 8 pixels,
    // yet expects lane 2, because it counts as a tap on the right half. The drag from 400 to 330
    // moves 70 pixels and expects lane 0. The one that returns to 300 expects lane 1, where a tap
    // at 300 would give 0.
    const std::vector<Case> cases = {
        {"right arrow", R"([{"type": "key", "key": "right"}])", 2},
        {"A", R"([{"type": "key", "key": "a"}])", 0},
        {"D twice stops at the last lane", R"([{"type": "key", "key": "d"}, {"time": 0.1, "type": "key", "key": "d"}])",
         2},
        {"a tap on the left half", R"([{"type": "tap", "x": 100, "y": 600}])", 0},
        {"a tap on the right half", R"([{"type": "tap", "x": 620, "y": 600}])", 2},
        {"a small wobble is still a tap", R"([{"type": "drag", "path": [[600, 600], [592, 600]], "duration": 0.1}])",
         2},
        {"a drag of one lane's distance", R"([{"type": "drag", "path": [[400, 600], [330, 600]], "duration": 0.2}])",
         0},
        {"a drag back and forth ends where it is",
         R"([{"type": "drag", "path": [[300, 600], [370, 600], [300, 600]], "duration": 0.3}])", 1},
    };
    for (const Case& c : cases) {
        RollingBall* ball = Ball();
        ScriptInput(c.script);
        // 60 frames of 0.02 s make 1.2 s, well past the longest script (0.3 s), which leaves the
        // ball time to finish its sideways move.
        Step(60);
        EXPECT_EQ(ball->targetLane(), c.lane) << c.what;
        EXPECT_NEAR(ball->transform()->position().x, ball->LaneX(c.lane), 1e-4f) << c.what << ": reaches the lane";
        EXPECT_NEAR(ball->transform()->position().z, 60 * Engine::Time::deltaTime() * ball->forwardSpeed, 1e-3f)
            << c.what << ": rolls on all the while";
        // Every case starts with a new ball in the middle lane, so neither lane nor distance
        // carries over.
        Engine::Object::Destroy(ball->gameObject());
        Step();
    }
}

} // namespace
