/*
 * Checks that Euler angles in degrees survive conversion to a quaternion and back, that the turns
 * are applied in z, x, y order, and that the approximate float comparison scales with its inputs.
 * The tests need no running engine, so each one calls the maths functions directly.
 */
#include "Engine/Core/Math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

namespace {

TEST(MathTest, EulerAnglesRoundTripThroughQuaternions)
{
    const Vector3 cases[] = {
        {0, 0, 0},    {30, 0, 0},  {0, 45, 0},   {0, 0, 60},    {10, 20, 30},  {-30, 200, 350},
        {89, 10, 10}, {90, 30, 0}, {-90, 0, 45}, {270, 15, 15}, {179, 359, 1}, {45, 45, 45},
    };
    for (const Vector3& e : cases) {
        const Quaternion q = EulerToQuaternion(e);
        const Vector3 back = QuaternionToEuler(q);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        // The angles may differ (gimbal lock, equivalent triples); the rotation may not.
        const Quaternion again = EulerToQuaternion(back);
        // A quaternion and its negative describe the same rotation, so the dot product may be -1
        // as well as 1. Hence the absolute value.
        EXPECT_NEAR(std::fabs(glm::dot(q, again)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(MathTest, EulerAnglesApplyZThenXThenY)
{
    // Rolling a vector first about z and then pitching about x tells the order apart.
    const Quaternion q = EulerToQuaternion({90, 0, 90});
    // The z turn takes +x to +y, then the x turn takes +y to +z. With x applied first, +x would
    // not move and would end at +y.
    const Vector3 v = q * Vector3(1, 0, 0);
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    EXPECT_NEAR(v.z, 1.0f, 1e-5f);
    // Plain angles come back as given.
    const Vector3 back = QuaternionToEuler(EulerToQuaternion({10, 20, 30}));
    EXPECT_NEAR(back.x, 10.0f, 1e-3f);
    EXPECT_NEAR(back.y, 20.0f, 1e-3f);
    EXPECT_NEAR(back.z, 30.0f, 1e-3f);
}

TEST(MathTest, ApproximatelyUsesARelativeToleranceWithATinyFloor)
{
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool expected;
    };
    // At 1e6 a gap of 0.5 passes and 2.0 fails, while near 1 a gap of 0.000002 already fails. Next
    // to zero the floor lies between 7 and 9 of the smallest denormals.
    const Case cases[] = {
        {1.0f, 1.0f, true},        {1.0f, 1.0000005f, true},   {1.0f, 1.000002f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false}, {0.0f, 7 * tiny, true},
        {0.0f, 9 * tiny, false},   {-1.0f, 1.0f, false},       {0.0f, -0.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

} // namespace
