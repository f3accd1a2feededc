/*
 * Plays scripted pointer drags on a cube and checks how far it is lifted or turned. Drag feeds the
 * pointer one frame at a time through the fixture's scripted input, and the components react
 * during those frames. The start point decides whether the object is held at all, so each test
 * derives it from a world position with ScreenOf.
 */
#include "App/MoveObjectYAxis.h"
#include "App/RotateObject.h"
#include "Engine/Input/Input.h"

#include "AppTest.h"

#include <cmath>

using namespace Engine;

namespace {

class DragTest : public AppTest {
protected:
    /// Presses at `from`, then moves the pointer by each step, one frame per step, and releases.
    void Drag(Vector2 from, const std::vector<Vector2>& steps)
    {
        // The press gets a frame of its own, so the first step's movement falls in a later frame,
        // when the object is already held.
        input->PressPointer(from);
        Step();
        Vector2 at = from;
        for (Vector2 step : steps) {
            at += step;
            input->MovePointer(at);
            Step();
        }
        // Released where the last step ended, so letting go adds no movement.
        input->ReleasePointer(at);
        Step();
    }
};

TEST_F(DragTest, LiftingFollowsThePointerWithinTheLimits)
{
    struct Case {
        const char* name;
        float startY, dragSpeed;
        std::vector<Vector2> steps;
        float expectedY;
    };
    // Pixels times dragSpeed give world units: 0.01 * (10 + 10 - 5) = 0.15. In the first case 9.5
    // + 30 would be 39.5 and is held at 10; in the second -4.9 - 1 is held at -5.
    const std::vector<Case> cases = {
        {"30 pixels up from 9.5 stops at the top", 9.5f, 1, {{0, 30}}, 10},
        {"1 pixel down from -4.9 stops at the bottom", -4.9f, 1, {{0, -1}}, -5},
        {"small steps add up", 0, 0.01f, {{0, 10}, {0, 10}, {0, -5}}, 0.15f},
        {"sideways movement does not lift", 2, 1, {{40, 0}, {-80, 0}}, 2},
    };
    for (const Case& c : cases) {
        camera->transform()->SetPosition({0, c.startY, -10}); // the object at the screen centre
        GameObject* model = Part("Model", {1.5f, c.startY, 0.5f});
        auto* move = model->AddComponent<MoveObjectYAxis>();
        move->dragSpeed = c.dragSpeed;
        Drag(ScreenOf({1.5f, 0, 0}), c.steps);
        const Vector3 p = model->transform()->position();
        EXPECT_NEAR(p.y, c.expectedY, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(p.x, 1.5f) << c.name;
        EXPECT_FLOAT_EQ(p.z, 0.5f) << c.name;
        // Gone before the next case, whose model stands at the same screen point and must be the
        // one picked.
        Object::DestroyImmediate(model);
    }
}

TEST_F(DragTest, OnlyADragThatStartedOnTheObjectMovesIt)
{
    GameObject* model = Part("Model", {0, 0, 0});
    model->AddComponent<MoveObjectYAxis>();
    model->AddComponent<RotateObject>();
    // The press lands at x = 640 + 4 * 72 = 928, well right of the cube. The first step brings the
    // pointer to 640, the cube's centre, and the second moves up from there.
    Drag(ScreenOf({4, 0, 0}), {{-288, 0}, {0, 50}}); // starts beside it, crosses it
    EXPECT_EQ(model->transform()->position(), Vector3(0, 0, 0));
    EXPECT_NEAR(model->transform()->eulerAngles().y, 0, 1e-4f);
}

TEST_F(DragTest, TurningIsMinusAxisTimesSpeedAboutTheVerticalThroughTheObject)
{
    ASSERT_FLOAT_EQ(Input::mouseSensitivity(), 0.1f);
    GameObject* model = Part("Model", {2, 1, 0});
    model->transform()->SetEulerAngles({20, 0, 0}); // tilted: the turn is about world up, not its own
    auto* rotate = model->AddComponent<RotateObject>();
    ASSERT_FLOAT_EQ(rotate->rotSpeed, 2);
    const Quaternion before = model->transform()->rotation();

    Drag(ScreenOf({2, 1, 0}), {{15, 0}}); // "Mouse X" = 15 px * 0.1 = 1.5 in that frame

    // The angle is -(1.5 * 2) = -3 degrees. Multiplying from the left turns about the world's
    // vertical; from the right it would be the model's tilted one.
    const Quaternion expected = glm::angleAxis(glm::radians(-3.0f), Vector3(0, 1, 0)) * before;
    const Quaternion after = model->transform()->rotation();
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared and not its sign.
    EXPECT_NEAR(std::abs(glm::dot(after, expected)), 1.0f, 1e-6f);
    EXPECT_EQ(model->transform()->position(), Vector3(2, 1, 0));

    // Both ways: back by the same drag to the left.
    Drag(ScreenOf({2, 1, 0}), {{-15, 0}});
    EXPECT_NEAR(std::abs(glm::dot(model->transform()->rotation(), before)), 1.0f, 1e-6f);
}

} // namespace
