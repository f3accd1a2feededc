/*
 * Checks which camera counts as the main one, how cameras are ordered and choose layers, and how
 * world points, screen points and rays map to each other. The tests build cameras as components of
 * new game objects and, where pixels matter, fix the screen size first, because the aspect and the
 * conversions derive from it. Screen points have their origin at the bottom left and carry the
 * distance along the view direction in z. The last test turns the view volume into planes and
 * holds boxes and renderers against them.
 */
#include "Engine/Physics/Plane.h"
#include "Engine/Rendering/Camera.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraTest : public Testing::EngineTest {
protected:
    // The tag belongs to the game object, not to the camera. An unrotated camera looks along +z,
    // so the default position puts the world origin 10 units in front of it.
    Camera* MakeCamera(const char* tag = "MainCamera", Vector3 position = {0, 0, -10})
    {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    // Both cameras qualify; the one made earlier wins.
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The component itself stays enabled, so the inactive object alone rules this camera out.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth)
{
    Camera* a = MakeCamera();
    Camera* b = MakeCamera();
    Camera* c = MakeCamera();
    a->SetDepth(1);
    b->SetDepth(-1);
    c->SetDepth(1);
    // This camera shares depth 1 with a, so its absence from the list comes from being disabled.
    c->SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet)
{
    Screen::SetSize(1280, 720);
    Camera* cam = MakeCamera();
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    cam->SetRect({0, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    // Half of 600 is 300: the viewport rectangle still counts after the reset, and the new screen
    // size is picked up.
    Screen::SetSize(600, 800);
    EXPECT_FLOAT_EQ(cam->aspect(), 300.0f / 800.0f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers)
{
    Camera* cam = MakeCamera();
    EXPECT_TRUE(cam->DrawsLayer(0));
    EXPECT_TRUE(cam->DrawsLayer(31));
    cam->SetCullingMask(~(1 << 5));
    EXPECT_FALSE(cam->DrawsLayer(5));
    EXPECT_TRUE(cam->DrawsLayer(4));
    // Just the top bit is set, which makes the mask negative as a signed int; the layer test must
    // look at bits, not at the sign.
    cam->SetCullingMask(1 << 31);
    EXPECT_TRUE(cam->DrawsLayer(31));
    EXPECT_FALSE(cam->DrawsLayer(0));
    // Shifting a 32-bit int by 32 or by -1 is undefined in C++, so layer numbers outside 0 to 31
    // need their own answer, which is "not drawn".
    EXPECT_FALSE(cam->DrawsLayer(32));
    EXPECT_FALSE(cam->DrawsLayer(-1));
}

TEST_F(CameraTest, OrthographicCornersAndCentre)
{
    Screen::SetSize(800, 600);
    Camera* cam = MakeCamera("MainCamera", {2, 3, -10});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // The orthographic size is half the view height; the half-width follows from the aspect, 5 *
    // 4/3 or about 6.67.
    const float halfWidth = 5 * 800.0f / 600.0f;
    // At distance 0 the point lies in the camera's own plane, z = -10, and the bottom edge is at y
    // = 3 - 5 = -2.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {2 - halfWidth, -2, -10});
    ExpectNear(cam->ScreenToWorldPoint({800, 600, 10}), {2 + halfWidth, 8, 0});
    ExpectNear(cam->ScreenToWorldPoint({400, 300, 4}), {2, 3, -6});
    ExpectNear(cam->WorldToScreenPoint({2 + halfWidth, 8, 0}), {800, 600, 10});
}

TEST_F(CameraTest, PerspectiveProjectsThroughTheFieldOfView)
{
    Screen::SetSize(1000, 500);
    Camera* cam = MakeCamera("MainCamera", {0, 0, -10});
    cam->SetFieldOfView(90); // half-height at distance d is d
    ExpectNear(cam->ScreenToWorldPoint({500, 250, 10}), {0, 0, 0});
    // The aspect is 2, so at distance 10 the view reaches 10 up and 20 to the right, and z is -10
    // + 10 = 0.
    ExpectNear(cam->ScreenToWorldPoint({1000, 500, 10}), {20, 10, 0});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 5}), {-10, -5, -5});
    // Depth 0 is the camera itself.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {0, 0, -10});
    ExpectNear(cam->WorldToScreenPoint({20, 10, 0}), {1000, 500, 10});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {500, 250, 10});
    // A point behind the camera reports a negative distance.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0);
}

TEST_F(CameraTest, ConversionsFollowTheCameraRotationAndRoundTrip)
{
    Screen::SetSize(1280, 720);
    Camera* cam = MakeCamera("MainCamera", {5, 1, 0});
    // Turned to look along -x: screen right is world +z.
    cam->transform()->SetEulerAngles({0, -90, 0});
    // Three units along -x from x = 5 gives x = 2.
    ExpectNear(cam->ScreenToWorldPoint({640, 360, 3}), {2, 1, 0});
    // A loose bound, because it is the direction that matters here and the default field of view
    // is not set by this test.
    EXPECT_GT(cam->ScreenToWorldPoint({1280, 360, 3}).z, 0.5f);

    cam->transform()->SetEulerAngles({20, 35, 10});
    struct Case {
        bool ortho;
        Vector3 screen;
    };
    for (const Case& c :
         {Case{false, {10, 700, 2}}, Case{false, {1000, 33, 50}}, Case{true, {10, 700, 2}}, Case{true, {640, 0, 9}}}) {
        cam->SetOrthographic(c.ortho);
        SCOPED_TRACE(c.ortho ? "orthographic" : "perspective");
        // The tolerance is in pixels for x and y; it is wider than the default because two
        // conversions add up their rounding errors.
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(c.screen)), c.screen, 2e-2f);
    }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint)
{
    Screen::SetSize(800, 600);
    Camera* cam = MakeCamera("MainCamera", {0, 2, -10});
    const Vector3 screen{700, 100, 0};

    const Ray persp = cam->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(persp.direction), 1.0f, 1e-5f);
    ExpectNear(persp.origin, cam->ScreenToWorldPoint({700, 100, cam->nearClipPlane()}));
    const Vector3 far = cam->ScreenToWorldPoint({700, 100, 25});
    // The direction has length 1, so the ray parameter is a plain distance. It is measured from
    // the near plane, where the ray starts, not from the camera.
    const Vector3 onRay = persp.GetPoint(glm::length(far - persp.origin));
    ExpectNear(onRay, far);

    cam->SetOrthographic(true);
    const Ray ortho = cam->ScreenPointToRay(screen);
    // Orthographic rays are parallel to the view direction, whichever pixel they start from.
    ExpectNear(ortho.direction, {0, 0, 1});
    ExpectNear(ortho.origin, cam->ScreenToWorldPoint({700, 100, cam->nearClipPlane()}));

    // The usual use: where the pointer meets the ground plane.
    cam->SetOrthographic(false);
    float enter = 0;
    // A pixel on the bottom edge makes the ray slope down from the camera's height of 2, so it
    // must cross y = 0.
    const Ray centre = cam->ScreenPointToRay({400, 0, 0});
    ASSERT_TRUE(Plane(Vector3(0, 1, 0), Vector3(0, 0, 0)).Raycast(centre, enter));
    EXPECT_NEAR(centre.GetPoint(enter).y, 0.0f, 1e-4f);
    // A plane at y = 5 lies above the camera, and a descending ray never reaches it.
    EXPECT_FALSE(Plane(Vector3(0, 1, 0), Vector3(0, 5, 0)).Raycast(centre, enter));
}

#include "Engine/Rendering/GeometryUtility.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace {

TEST_F(CameraTest, VisibilityAgainstTheViewVolume)
{
    Screen::SetSize(800, 600);
    Camera* cam = MakeCamera("MainCamera", {0, 0, -10});
    cam->SetFieldOfView(90); // at distance d the view spans +-d*4/3 by +-d
    cam->SetFarClipPlane(100);
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    struct Case {
        const char* what;
        Vector3 centre;
        float size;
        bool visible;
    };
    // The far plane is at z = -10 + 100 = 90, so a box of size 1 at 95 starts beyond it and one at
    // 90 straddles it. At distance 10 the right edge is at 13.33: the box at 13.6 begins at 13.1
    // and still touches. The last box spans distances 0.05 to 0.15, short of the near plane.
    const Case cases[] = {
        {"centre", {0, 0, 0}, 1, true},
        {"behind the camera", {0, 0, -12}, 1, false},
        {"beyond the far plane", {0, 0, 95}, 1, false},
        {"straddling the far plane", {0, 0, 90}, 1, true},
        {"off to the right", {15, 0, 0}, 1, false},
        {"touching the right edge", {13.6f, 0, 0}, 1, true},
        {"above", {0, 12, 0}, 1, false},
        {"inside the near distance", {0, 0, -9.9f}, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.centre, Vector3(c.size))), c.visible);
    }
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    EXPECT_TRUE(GeometryUtility::IsVisibleFrom(*cube->GetComponent<MeshRenderer>(), *cam));
    cube->transform()->SetPosition({0, 20, 0});
    EXPECT_FALSE(GeometryUtility::IsVisibleFrom(*cube->GetComponent<MeshRenderer>(), *cam));
    // The cube stays put and the camera turns, so the answer has to come from the camera's current
    // transform.
    cam->transform()->LookAt({0, 20, 0});
    EXPECT_TRUE(GeometryUtility::IsVisibleFrom(*cube->GetComponent<MeshRenderer>(), *cam));
}

} // namespace
