/*
 * Checks that a gradient background takes over a camera's backdrop by drawing coloured planes
 * through a second camera. Adding the component builds that camera and the planes at once, so most
 * tests read the results without advancing a frame. They look at camera settings, then at the
 * vertices and colours of each plane's mesh. Other cases cover rebuilding after a change, the
 * two-plane variant, a missing camera and values read from a scene file.
 */
#include "Brantel/Display/Components/GradientBackground.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"

#include "support/BrantelTest.h"

using Brantel::Display::Components::GradientBackground;
using Brantel::Display::Components::GradientBackgroundSplitMiddle;
using Engine::Camera;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class GradientBackgroundTest : public Testing::BrantelTest {
protected:
    GradientBackgroundTest() : BrantelTest({Testing::FixturePath("helpers")}) {}

    // The depth can be chosen because the gradient camera derives its own from it.
    Camera* MakeMainCamera(float depth = 0)
    {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }

    // Returns a copy, so the colours stay usable after the plane is replaced.
    static std::vector<Color> Colors(GameObject* plane)
    {
        return plane->GetComponent<Engine::MeshFilter>()->sharedMesh()->colors;
    }
    static std::vector<Vector3> Vertices(GameObject* plane)
    {
        return plane->GetComponent<Engine::MeshFilter>()->sharedMesh()->vertices;
    }
};

TEST_F(GradientBackgroundTest, MovesTheBackgroundToItsOwnCameraDrawingFirst)
{
    Camera* main = MakeMainCamera(3);
    auto* gradient = main->gameObject()->AddComponent<GradientBackground>();

    // Clearing only depth keeps the gradient drawn beforehand; clearing colour would wipe it.
    // Layer 7 is left to the gradient camera, whose mask holds that one bit.
    EXPECT_EQ(main->clearFlags(), Camera::CameraClearFlags::Depth);
    EXPECT_FALSE(main->DrawsLayer(7));
    EXPECT_TRUE(main->DrawsLayer(0));

    Camera* gradientCamera = gradient->GradientCamera();
    ASSERT_NE(gradientCamera, nullptr);
    EXPECT_EQ(gradientCamera->gameObject()->name(), "Gradient Cam");
    EXPECT_EQ(gradientCamera->cullingMask(), 1 << 7);
    // One less than the main camera's 3, so the gradient is drawn first.
    EXPECT_FLOAT_EQ(gradientCamera->depth(), 2);
    EXPECT_EQ(gradientCamera->transform()->position(), Vector3(0, 0, 0));

    const auto planes = gradient->GradientPlanes();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0]->name(), "Gradient Plane");
    EXPECT_EQ(planes[0]->layer(), 7);
    // Normalised 1 and 0 are the top and bottom edges of a 60-degree view at distance 1.
    const auto vertices = Vertices(planes[0]);
    ASSERT_EQ(vertices.size(), 4u);
    // Half the view height at distance 1 is tan(30°), about 0.57735. The tolerance is tighter than
    // that difference, so the component must use the rounded 0.577.
    EXPECT_NEAR(vertices[0].y, 0.577f, 1e-5f);
    EXPECT_NEAR(vertices[2].y, -0.577f, 1e-5f);
    // The plane reaches far past the sides of the view, so its width need not follow the window's
    // shape.
    EXPECT_EQ(vertices[1], Vector3(100, vertices[0].y, 1));
    // Vertices 0 and 1 are the top edge, 2 and 3 the bottom, and the colours follow that order.
    // The two triangles share the edge from 1 to 2.
    EXPECT_EQ(Colors(planes[0]), (std::vector<Color>{Color::blue(), Color::blue(), Color::white(), Color::white()}));
    EXPECT_EQ(planes[0]->GetComponent<Engine::MeshFilter>()->sharedMesh()->triangles,
              (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_TRUE(planes[0]->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->unlit());
}

TEST_F(GradientBackgroundTest, RedisplayingReplacesThePlaneAndClampsTheLayer)
{
    Camera* main = MakeMainCamera();
    // Batched so that 40 is in place when the component starts and is clamped to 31, the highest
    // bit of a 32-bit layer mask.
    runtime().BeginBatch();
    auto* gradient = main->gameObject()->AddComponent<GradientBackground>();
    gradient->GradientLayer = 40;
    runtime().EndBatch();
    EXPECT_EQ(gradient->GradientLayer, 31);
    GameObject* first = gradient->GradientPlanes().at(0);
    EXPECT_EQ(first->layer(), 31);

    gradient->TopColor = Color::red();
    gradient->NormalisedTop = 0.5f;
    // Changed fields take effect through this call, which builds a new plane.
    gradient->DisplayGradient();
    // Lets the old plane go, so the lookup by name can only find the new one.
    Step();
    EXPECT_EQ(GameObject::Find("Gradient Plane"), gradient->GradientPlanes().at(0));
    // The old pointer is compared as an address only; it must not be followed any more.
    EXPECT_NE(gradient->GradientPlanes().at(0), first);
    // Normalised 0.5 lies midway between -0.577 and 0.577, hence 0.
    EXPECT_NEAR(Vertices(gradient->GradientPlanes().at(0))[0].y, 0.0f, 1e-5f);
    EXPECT_EQ(Colors(gradient->GradientPlanes().at(0))[0], Color::red());
}

TEST_F(GradientBackgroundTest, SplitMiddleBuildsTwoPlanesMeetingInTheMiddle)
{
    Camera* main = MakeMainCamera();
    auto* gradient = main->gameObject()->AddComponent<GradientBackgroundSplitMiddle>();
    const auto planes = gradient->GradientPlanes();
    ASSERT_EQ(planes.size(), 2u);
    for (GameObject* plane : planes) {
        EXPECT_EQ(plane->name(), "Gradient Plane");
        EXPECT_EQ(plane->layer(), 7);
    }
    // The first plane's bottom edge and the second one's top edge both sit at height 0, leaving
    // neither gap nor overlap.
    EXPECT_NEAR(Vertices(planes[0])[2].y, 0, 1e-5f);
    EXPECT_NEAR(Vertices(planes[1])[0].y, 0, 1e-5f);
    // Both planes are white where they meet, so the blend runs on without a visible step.
    EXPECT_EQ(Colors(planes[0]), (std::vector<Color>{Color::blue(), Color::blue(), Color::white(), Color::white()}));
    EXPECT_EQ(Colors(planes[1]), (std::vector<Color>{Color::white(), Color::white(), Color::blue(), Color::blue()}));
}

TEST_F(GradientBackgroundTest, WithoutACameraLogsAndCreatesNothing)
{
    auto* gradient = GameObject::Create("Sky")->AddComponent<GradientBackground>();
    EXPECT_EQ(log().Count(Engine::LogType::Error,
                          "You must attach a GradientBackground script to the same gameobject as a Camera"),
              1);
    EXPECT_EQ(gradient->GradientCamera(), nullptr);
    // An explicit call without a camera must not build a plane either.
    gradient->DisplayGradient();
    EXPECT_TRUE(gradient->GradientPlanes().empty());
    EXPECT_EQ(GameObject::Find("Gradient Cam"), nullptr);
    EXPECT_EQ(GameObject::Find("Gradient Plane"), nullptr);
}

TEST_F(GradientBackgroundTest, ReadFromASceneFile)
{
    ASSERT_TRUE(runtime().LoadSceneNow("GradientSky")) << log().Dump();
    GameObject* cameraObject = GameObject::Find("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* gradient = cameraObject->GetComponent<GradientBackground>();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->TopColor, Color(0.1f, 0.2f, 0.6f, 1));
    EXPECT_EQ(gradient->GradientLayer, 9);
    ASSERT_EQ(gradient->GradientPlanes().size(), 1u);
    // Vertex 3 is on the bottom edge, so it carries the bottom colour.
    EXPECT_EQ(Colors(gradient->GradientPlanes()[0])[3], Color(0.9f, 0.8f, 0.7f, 1));
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

} // namespace
