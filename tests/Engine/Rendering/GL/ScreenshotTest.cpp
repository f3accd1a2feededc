// Needs a display: run under a virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/asan/tests/test_Engine_Rendering_GL
// Without a display every test here is skipped.
#include "Engine/Rendering/GL/GLRenderer.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include "support/WindowedTest.h"

#include <array>
#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {

// Gives the tests a real window with a main camera at z = -10 on a black background. They build a
// scene, save a picture through Screenshot, load the PNG again and compare single pixels, found by
// projecting world points through the same camera.
class ScreenshotTest : public Testing::WindowedTest {
protected:
    void SetUp() override
    {
        WindowedTest::SetUp();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test uses the
        // camera pointer while it is still null.
        if (!OpenWindow("Screenshot test"))
            GTEST_SKIP() << skipReason;

        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // On plain black, a pixel whose channels add up to almost nothing shows that no object was
        // drawn there.
        camera->SetClearFlags(Camera::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::black());
    }

    /// The pixel under a world point in a picture of the whole screen.
    static Color PixelAt(const Texture2D& picture, const Camera& cam, Vector3 world)
    {
        // The projection yields pixels of the current screen, so the picture must have the
        // screen's size. The casts drop the fraction, which picks the pixel containing the point.
        const Vector3 s = cam.WorldToScreenPoint(world);
        return picture.GetPixel(static_cast<int32_t>(s.x), static_cast<int32_t>(s.y));
    }

    Camera* camera = nullptr;
};

TEST_F(ScreenshotTest, ALitCubeAndASpriteAppearWhereTheCameraPutsThem)
{
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition({-1.5f, 0, 0});
    // Scaled to 2, the cube has its near face at z = -1; that is why the probe below uses z = -1
    // and not the cube's centre.
    cube->transform()->SetLocalScale({2, 2, 2});
    cube->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.8f, 0.1f, 0.1f));

    // The light travels along +z, straight into the cube's face towards the camera.
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();

    // The runtime takes over the unique_ptr and hands back a pointer to the base type, hence the
    // cast.
    auto* texture = static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(8, 8)));
    texture->Fill(Color(0, 1, 0));
    auto* sprite = static_cast<Sprite*>(runtime().AdoptObject(Sprite::Create(texture, {}, {0.5f, 0.5f}, 8)));
    GameObject* flat = GameObject::Create("Sprite");
    flat->transform()->SetPosition({2, 0, 0});
    flat->AddComponent<SpriteRenderer>()->SetSprite(sprite);

    Step(2);
    const std::string lit = dataDir() + "/lit.png";
    ASSERT_TRUE(Screenshot(lit)) << log().Dump();
    ASSERT_TRUE(std::filesystem::exists(lit));
    const auto picture = Texture2D::LoadPng(lit);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 320);
    EXPECT_EQ(picture->height(), 240);

    // Ambient 0.35 plus full light, times the colour.
    const Color face = PixelAt(*picture, *camera, {-1.5f, 0, -1});
    // 0.8 * 1.35 is 1.08, more than a pixel can hold, so the expected red is capped at 1. Green
    // stays below the cap: 0.1 * 1.35 = 0.135.
    EXPECT_NEAR(face.r, 0.8f * 1.35f > 1 ? 1.0f : 0.8f * 1.35f, 0.05f);
    EXPECT_NEAR(face.g, 0.135f, 0.05f);
    const Color spritePixel = PixelAt(*picture, *camera, {2, 0, 0});
    EXPECT_NEAR(spritePixel.g, 1.0f, 0.05f);
    EXPECT_LT(spritePixel.r, 0.05f);
    // The cube reaches up to y = 1, so y = 3.5 is clear of both objects.
    const Color background = PixelAt(*picture, *camera, {0, 3.5f, 0});
    EXPECT_LT(background.r + background.g + background.b, 0.05f);

    // Without the light only the ambient part is left on the cube; the sprite is unlit anyway.
    light->SetEnabled(false);
    const std::string dark = dataDir() + "/dark.png";
    ASSERT_TRUE(Screenshot(dark));
    const auto unlit = Texture2D::LoadPng(dark);
    ASSERT_NE(unlit, nullptr);
    // Red falls from the cap to 0.8 * 0.35 = 0.28.
    EXPECT_NEAR(PixelAt(*unlit, *camera, {-1.5f, 0, -1}).r, 0.8f * 0.35f, 0.05f);
    EXPECT_NEAR(PixelAt(*unlit, *camera, {2, 0, 0}).g, 1.0f, 0.05f);
}

TEST_F(ScreenshotTest, SortingOrderPutsTheHigherSpriteOnTopAndLayersAreCulled)
{
    // The texture is left unfilled: the nearly pure blue and red expected below come from the tint
    // on a new texture that starts out white.
    auto* texture = static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(4, 4)));
    auto* sprite = static_cast<Sprite*>(runtime().AdoptObject(Sprite::Create(texture, {}, {0.5f, 0.5f}, 2)));
    auto make = [&](const char* name, Color c, int32_t order) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetColor(c);
        r->SetSortingOrder(order);
        return go;
    };
    // Blue has the higher order but lies farther away, so blue on top shows that the sorting order
    // outranks the distance.
    make("Blue", Color::blue(), 2);
    GameObject* red = make("Red", Color::red(), 1);
    red->transform()->SetPosition({0, 0, -1}); // nearer, but sorted below
    Step();
    const std::string first = dataDir() + "/first.png";
    ASSERT_TRUE(Screenshot(first));
    auto picture = Texture2D::LoadPng(first);
    ASSERT_NE(picture, nullptr);
    Color c = PixelAt(*picture, *camera, {0, 0, 0});
    EXPECT_GT(c.b, 0.9f);
    EXPECT_LT(c.r, 0.1f);

    // With blue's layer masked out, the red sprite underneath must show at the same pixel.
    GameObject::Find("Blue")->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    const std::string second = dataDir() + "/second.png";
    ASSERT_TRUE(Screenshot(second));
    picture = Texture2D::LoadPng(second);
    c = PixelAt(*picture, *camera, {0, 0, 0});
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.b, 0.1f);
}

TEST_F(ScreenshotTest, ABarCastsAShadowOfItsOwnShapeThatTurnsWithIt)
{
    // A wall behind a bar; the light slants to the right so the shadow falls beside the bar
    // where the camera sees it.
    GameObject* wall = CreatePrimitive(PrimitiveType::Cube);
    // The wall is 0.2 thick, so its near face is at z = 2.9, the depth of the three probe points.
    wall->transform()->SetPosition({0, 0, 3});
    wall->transform()->SetLocalScale({20, 20, 0.2f});
    GameObject* bar = CreatePrimitive(PrimitiveType::Cube);
    bar->transform()->SetLocalScale({3, 0.5f, 0.5f});
    GameObject* sun = GameObject::Create("Sun");
    // A yaw of 35 degrees moves the shadow sideways by tan(35) * 2.9, about 2.03, by the time it
    // reaches the wall. The lying bar, 1.5 to either side, then shades x from about 0.5 to 3.5
    // near y = 0. Standing, it shades a narrow strip around x = 2 up to about y = 1.5.
    sun->transform()->SetEulerAngles({0, 35, 0});
    auto* light = sun->AddComponent<Light>();
    light->SetShadows(LightShadows::Hard);
    // The comparisons below mean nothing if shadows cannot be drawn, so the test stops here in
    // that case.
    ASSERT_TRUE(RenderSystem::DrawsShadows());

    const Vector3 besideBar{3.0f, 0, 2.9f}; // in the lying bar's shadow only
    const Vector3 aboveBar{2.1f, 1.2f, 2.9f}; // in the standing bar's shadow only
    const Vector3 open{-3.0f, 2.5f, 2.9f}; // in neither
    // Returns the summed channels at the three points, in the order beside, above, open. It uses
    // EXPECT because a fatal ASSERT cannot stand in a function that returns a value; a missing
    // picture is read as black instead of being dereferenced.
    auto brightness = [&](const char* name) {
        const std::string path = dataDir() + "/" + name + ".png";
        EXPECT_TRUE(Screenshot(path)) << log().Dump();
        const auto picture = Texture2D::LoadPng(path);
        EXPECT_NE(picture, nullptr);
        std::array<float, 3> out{};
        const Vector3 points[3] = {besideBar, aboveBar, open};
        for (size_t i = 0; i < 3; ++i) {
            const Color c = picture ? PixelAt(*picture, *camera, points[i]) : Color::black();
            out[i] = c.r + c.g + c.b;
        }
        return out;
    };
    Step();
    const auto lying = brightness("lying");
    // A shaded point keeps the ambient part, roughly a third of the lit brightness, so 0.6 leaves
    // a wide margin. Comparing with the open point of the same picture avoids relying on the
    // wall's colour.
    EXPECT_LT(lying[0], lying[2] * 0.6f) << "the lying bar shades the wall beside it";
    EXPECT_NEAR(lying[1], lying[2], 0.1f);

    // The quarter turn about z swaps the bar's width and height, so the two probes must swap
    // roles.
    bar->transform()->SetEulerAngles({0, 0, 90});
    Step();
    const auto standing = brightness("standing");
    EXPECT_NEAR(standing[0], standing[2], 0.1f);
    EXPECT_LT(standing[1], standing[2] * 0.6f) << "the standing bar shades the wall above";

    // A wall that does not receive shadows, and a bar that casts none, leave the wall lit.
    wall->GetComponent<MeshRenderer>()->SetReceiveShadows(false);
    const auto unreceived = brightness("unreceived");
    EXPECT_NEAR(unreceived[1], unreceived[2], 0.1f);
    // Receiving is turned on again so that the next picture depends on the casting mode alone.
    wall->GetComponent<MeshRenderer>()->SetReceiveShadows(true);
    bar->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::Off);
    const auto uncast = brightness("uncast");
    EXPECT_NEAR(uncast[1], uncast[2], 0.1f);
}

TEST_F(ScreenshotTest, ACameraDrawsIntoATextureWithoutTouchingTheScreen)
{
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition({0, 0, -20}); // behind the main camera
    cube->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.9f, 0.1f, 0.1f));
    GameObject* eye = GameObject::Create("Eye");
    // Looking along +z from here, this camera has the cube's near face 3.5 units ahead.
    eye->transform()->SetPosition({0, 0, -24});
    auto* pictureCamera = eye->AddComponent<Camera>();
    // Disabled, it takes no part in the normal frame; RenderToTexture must draw with it all the
    // same.
    pictureCamera->SetEnabled(false);
    pictureCamera->SetFieldOfView(40);

    Texture2D target(64, 32);
    // Opaque blue makes leftover contents visible: the render has to clear the texture to
    // transparent first.
    target.Fill(Color(0, 0, 1, 1));
    Step();
    ASSERT_TRUE(RenderSystem::RenderToTexture(*pictureCamera, target)) << log().Dump();
    const Color middle = target.GetPixel(32, 16);
    // There is no light in this scene, so ambient alone gives red 0.9 * 0.35 = 0.315 and green
    // 0.035.
    EXPECT_GT(middle.r, 0.2f);
    EXPECT_LT(middle.g, 0.1f);
    EXPECT_NEAR(middle.a, 1.0f, 0.01f);
    EXPECT_NEAR(target.GetPixel(1, 1).a, 0.0f, 0.01f) << "transparent where nothing is";
    // The cube is square in the wide picture: the texture's own aspect was used.
    int32_t redAcross = 0, redDown = 0;
    // Counts covered pixels along the middle row and column, about 13 each. With the screen's 4:3
    // aspect in this 2:1 texture the cube would come out 1.5 times too wide, well outside the
    // tolerance of 2.
    for (int32_t x = 0; x < 64; ++x)
        redAcross += target.GetPixel(x, 16).a > 0.5f ? 1 : 0;
    for (int32_t y = 0; y < 32; ++y)
        redDown += target.GetPixel(32, y).a > 0.5f ? 1 : 0;
    EXPECT_NEAR(redAcross, redDown, 2);
    EXPECT_FLOAT_EQ(pictureCamera->aspect(), camera->aspect()) << "the camera's own aspect is back";

    const std::string path = dataDir() + "/screen.png";
    ASSERT_TRUE(Screenshot(path));
    const auto screen = Texture2D::LoadPng(path);
    ASSERT_NE(screen, nullptr);
    const Color c = screen->GetPixel(160, 120);
    EXPECT_LT(c.r + c.g + c.b, 0.05f) << "the main camera, facing away from the cube, shows only its background";
}

} // namespace
