/*
 * Places colliders in a scene and checks that ray and point queries pick the right one, with
 * distances worked out by hand. The scene tests share one fixture helper that builds an object and
 * returns its collider, which each test then turns, scales or disables before querying. The 3D
 * tests cast through Physics and the 2D ones through Physics2D, while the last test needs no scene
 * and calls the Overlap functions on plain boxes, spheres, rectangles and circles. Several cases
 * sit just either side of a limit, so changing a size or position means redoing the arithmetic.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Overlap.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RaycastTest : public Testing::EngineTest {
protected:
    // The collider comes back with its default size, so callers set radius, size or rotation
    // afterwards. The object itself stays reachable through the collider's gameObject().
    template <class T>
    T* Shape(const char* name, Vector3 position)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
};

TEST_F(RaycastTest, HitsTheNearestShapeWithPointNormalAndDistance)
{
    // Far is created before Near, so an answer in creation order would fail both the single hit
    // and the sorted list below.
    Shape<BoxCollider>("Far", {0, 0, 10});
    auto* sphere = Shape<SphereCollider>("Near", {0, 0, 5});
    sphere->SetRadius(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, sphere);
    // The sphere's centre is at 5 and its radius is 1, so the ray enters at 5 - 1 = 4.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), sphere->transform());

    const auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "Near");
    EXPECT_EQ(all[1].collider->gameObject()->name(), "Far");
    // The box has its default half size of 0.5, so its front face lies at 10 - 0.5 = 9.5.
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(all[1].normal.z, -1.0f, 1e-4f);

    // The nearest surface is 4 away, so a limit of 3 must miss although the ray's line crosses
    // both shapes.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 3.0f)) << "beyond max distance";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit)) << "behind the origin";
}

TEST_F(RaycastTest, TurnedAndScaledBoxes)
{
    auto* box = Shape<BoxCollider>("Box", {0, 0, 0});
    box->transform()->SetEulerAngles({0, 45, 0});
    box->transform()->SetLocalScale({2, 2, 2});
    RaycastHit hit;
    // The box's corner points at the ray: half-diagonal of a 2-unit box is sqrt(2).
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    // The near corner lies at z = -1.414, which gives 10 - 1.414 = 8.586. Without the turn it
    // would be the face at 9, and without the scale a corner at 9.293.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);
    // Passes beside the corner in the axis-aligned box's area but outside the turned box.
    EXPECT_FALSE(Physics::Raycast(Ray({1.2f, 0, -10}, {0, 0, 1}), hit) && hit.point.z < -0.8f);
    // A ray from inside hits at once.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    // The start point counts as the hit, not the place where the ray would leave the box.
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

// A sphere mesh turned a quarter about z under a parent stretched along x, its local scale undoing
// the stretch: it is drawn round with radius 0.5, and its tap shape must be the same size.
TEST_F(RaycastTest, TurnedSphereUnderStretchedParentTapsWhereDrawn)
{
    GameObject* parent = GameObject::Create("Body");
    parent->transform()->SetLocalScale({2, 1, 1});
    auto* sphere = Shape<SphereCollider>("Disc", {0, 0, 0});
    sphere->transform()->SetParent(parent->transform(), false);
    sphere->transform()->SetLocalEulerAngles({0, 0, 90});
    // The quarter turn lays the sphere's local y along the parent's x, so the world scale there is
    // 0.5 * 2 = 1, and its local x lies along the unstretched y, again 1. Multiplying the scales
    // axis by axis without the turn would give 2 * 1 = 2 along x and a radius of 1.
    sphere->transform()->SetLocalScale({1, 0.5f, 1});
    EXPECT_NEAR(sphere->worldRadius(), 0.5f, 1e-5f);

    RaycastHit hit;
    struct Case {
        Vector3 origin;
        bool hits;
        const char* what;
    };
    // The 0.45 probes lie inside the radius of 0.5. The 0.7 probes lie outside it but inside a
    // radius of 1, so they catch a radius taken from the unturned scales.
    const Case cases[] = {
        {{0, 0, -10}, true, "centre"},
        {{0.45f, 0, -10}, true, "inside the drawn rim, along x"},
        {{0, 0.45f, -10}, true, "inside the drawn rim, along y"},
        {{0, 0.7f, -10}, false, "just above the drawn sphere"},
        {{0.7f, 0, -10}, false, "just beside the drawn sphere"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics::Raycast(Ray(c.origin, {0, 0, 1}), hit), c.hits) << c.what;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(sphere->bounds().size().y, 1.0f, 1e-4f);
}

TEST_F(RaycastTest, SkipsDisabledInactiveMaskedAndOptionallyTriggerShapes)
{
    // The four shapes stand in line on the ray, so the name that is hit tells exactly which nearer
    // ones were skipped.
    auto* first = Shape<BoxCollider>("First", {0, 0, 2});
    auto* second = Shape<BoxCollider>("Second", {0, 0, 4});
    auto* third = Shape<SphereCollider>("Third", {0, 0, 6});
    Shape<SphereCollider>("Fourth", {0, 0, 8});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    first->SetEnabled(false);
    second->gameObject()->SetActive(false);
    third->SetIsTrigger(true);
    // Triggers are hit by default, so only the disabled collider and the inactive object are
    // passed over here.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Third");
    // A mask of -1 has every layer bit set, so the final false alone is what rules out the
    // trigger.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1, false));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Fourth");
    third->gameObject()->SetLayer(3);
    // The mask is a set of bits, not a layer number: layer 3 is 1 << 3 = 8. Its complement below
    // lets through everything but that layer.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 3));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Third");
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, ~(1 << 3)));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Fourth");
}

TEST_F(RaycastTest, TwoDimensionalPointsAndRays)
{
    auto* circle = Shape<CircleCollider2D>("Circle", {0, 0, 0});
    auto* box = Shape<BoxCollider2D>("Box", {3, 0, -1});
    box->SetSize({2, 1});
    // The 2 by 1 box becomes 1 wide and 2 tall, covering x from 2.5 to 3.5 and y from -1 to 1.
    // That takes in (3, 0.9) and leaves out (3.9, 0), the reverse of the unturned box.
    box->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0.9f}), box) << "turned: tall now";
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), nullptr);
    // The offset moves the circle onto the box's centre while its object stays at the origin.
    // Point queries ignore z, so both shapes are found despite their different depths.
    circle->SetOffset({3, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({3, 0}).size(), 2u);

    // A ray from a camera along +z meets the box's plane (z = -1) before the circle's (z = 0).
    RaycastHit2D hit;
    ASSERT_TRUE(Physics2D::GetRayIntersection(Ray({3, 0, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    box->SetEnabled(false);
    ASSERT_TRUE(Physics2D::GetRayIntersection(Ray({3, 0, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, circle);
}

TEST(OverlapTest, NarrowPhaseCases)
{
    // The columns of the rotation matrix are the box's own axes in world space, which is the form
    // OrientedBox takes.
    auto box = [](Vector3 c, Vector3 half, float yawDegrees) {
        const glm::mat3 r = glm::mat3_cast(EulerToQuaternion({0, yawDegrees, 0}));
        return OrientedBox{c, {r[0], r[1], r[2]}, half};
    };
    const OrientedBox unit = box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 0);
    // The half sizes add up to 0.5 + 0.5 = 1, exactly the distance between centres, and touching
    // counts as overlap.
    EXPECT_TRUE(Overlap::BoxBox(unit, box({1, 0, 0}, {0.5f, 0.5f, 0.5f}, 0))) << "faces touch";
    EXPECT_FALSE(Overlap::BoxBox(unit, box({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0)));
    // Turned by 45 degrees the box reaches 0.707 along x, so its corner is at 1.2 - 0.707 = 0.493,
    // just inside the face at 0.5.
    EXPECT_TRUE(Overlap::BoxBox(unit, box({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, 45))) << "corner reaches in";
    EXPECT_FALSE(Overlap::BoxBox(unit, box({1.25f, 0, 1.25f}, {0.5f, 0.5f, 0.5f}, 45)))
        << "AABBs overlap, boxes do not";
    EXPECT_TRUE(Overlap::SphereBox({1.2f, 0, 0}, 0.75f, unit));
    // The nearest point of the box is (0.5, 0.5, 0), 0.707 away. The gap on each single axis is
    // only 0.5, so testing the axes separately would wrongly report a hit.
    EXPECT_FALSE(Overlap::SphereBox({1, 1, 0}, 0.6f, unit)) << "near the edge but outside";
    EXPECT_TRUE(Overlap::SphereSphere({0, 0, 0}, 1, {2, 0, 0}, 1));
    EXPECT_FALSE(Overlap::SphereSphere({0, 0, 0}, 1, {2.01f, 0, 0}, 1));

    const OrientedRect rect{{0, 0}, {Vector2(1, 0), Vector2(0, 1)}, {1, 0.5f}};
    const float s = std::sqrt(0.5f);
    // Along the diagonal (s, s) the centres are 2.5 * 0.707 = 1.768 apart, more than the 1.061 +
    // 0.5 = 1.561 the two shapes span. Only the diamond's own axis shows this gap. Lowering the
    // centre to y = 0.5 shortens the distance to 1.485, and they meet.
    const OrientedRect diamond{{1.6f, 0.9f}, {Vector2(s, s), Vector2(-s, s)}, {0.5f, 0.5f}};
    EXPECT_FALSE(Overlap::RectRect(rect, diamond)) << "boxes around them overlap, shapes do not";
    EXPECT_TRUE(Overlap::RectRect(rect, OrientedRect{{1.6f, 0.5f}, diamond.axes[0], diamond.axes[1], {0.5f, 0.5f}}));
    EXPECT_TRUE(Overlap::CircleRect({1.5f, 0}, 0.5f, rect));
    // The nearest corner is (1, 0.5), at a distance of 0.566 from the centre, although the gap on
    // each axis is only 0.4.
    EXPECT_FALSE(Overlap::CircleRect({1.4f, 0.9f}, 0.5f, rect)) << "corner region";
    EXPECT_TRUE(Overlap::CircleCircle({0, 0}, 0.5f, {1, 0}, 0.5f));
}

} // namespace
