// Needs a display: run under a virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x720x24" build/debug/tests/test_Brantel_Display_GL
// Without a display every test here is skipped.
#include "Brantel/BrantelTypes.h"
#include "Brantel/Display/Components/GradientBackground.h"
#include "Brantel/Display/Components/ScrollMaterialComponent.h"
#include "Brantel/Display/Components/SetCubeUvs.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"
#include "support/WindowedTest.h"

#include <array>
#include <cstdlib>
#include <string>

using namespace Brantel::Display::Components;
using namespace Engine;

namespace {

class HelpersScreenshotTest : public Testing::WindowedTest {
protected:
    void OnRuntimeCreated() override
    {
        TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    }

    void SetUp() override
    {
        WindowedTest::SetUp();
        if (!OpenWindow("Display helpers", 640, 480))
            GTEST_SKIP() << skipReason;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // Blue at the top of the view, white at the bottom.
        cam->AddComponent<GradientBackground>();
    }

    Texture2D* MakeTexture(int32_t width, int32_t height)
    {
        return static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(width, height)));
    }
    Material* MakeMaterial(Texture2D* texture)
    {
        auto* material = static_cast<Material*>(runtime().AdoptObject(std::make_unique<Material>("Unlit/Texture")));
        material->SetMainTexture(texture);
        return material;
    }

    Color PixelAt(const Texture2D& picture, Vector3 world) const
    {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return picture.GetPixel(static_cast<int32_t>(s.x), static_cast<int32_t>(s.y));
    }
    static Color PixelAtScreen(const Texture2D& picture, float x, float y)
    {
        return picture.GetPixel(static_cast<int32_t>(x * static_cast<float>(picture.width())),
                                static_cast<int32_t>(y * static_cast<float>(picture.height())));
    }

    std::unique_ptr<Texture2D> Shoot(const std::string& name)
    {
        const std::string path = dataDir() + "/" + name;
        if (!Screenshot(path))
            return nullptr;
        if (const char* keep = std::getenv("HELPERS_SCREENSHOT_DIR"))
            Screenshot(std::string(keep) + "/" + name);
        return Texture2D::LoadPng(path);
    }

    Camera* camera = nullptr;
};

void ExpectColorNear(Color actual, Color expected, float tolerance = 0.03f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Six colours, one per face: three columns over two rows of one texture.
const std::array<Color, 6> kFaceColours = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1),
                                           Color(1, 1, 0), Color(1, 0, 1), Color(0, 1, 1)};

TEST_F(HelpersScreenshotTest, GradientBehindAScrollingQuadAndACubeShowingSixPartsOfOneTexture)
{
    // Quad: left half red, right half green; scrolled by half a texture it shows green on the left.
    // Blocks of 16 texels, so filtering blends only along their edges.
    Texture2D* halves = MakeTexture(32, 16);
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 16; ++y)
            halves->SetPixel(x, y, x < 16 ? Color::red() : Color::green());
    GameObject* quad = CreatePrimitive(PrimitiveType::Quad);
    quad->transform()->SetPosition({-3, 0.5f, 0});
    quad->transform()->SetLocalScale({3, 3, 1});
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial(halves));
    auto* scroll = quad->AddComponent<ScrollMaterialComponent>();
    scroll->AnimationRate = {0.25f, 0};

    // Six cubes, each turned so another face looks at the camera.
    Texture2D* atlas = MakeTexture(48, 32);
    for (int32_t x = 0; x < 48; ++x)
        for (int32_t y = 0; y < 32; ++y)
            atlas->SetPixel(x, y, kFaceColours[static_cast<size_t>(x / 16 + (1 - y / 16) * 3)]);
    Material* atlasMaterial = MakeMaterial(atlas);
    struct Face {
        const char* name;
        Vector3 euler;
        Vector3 normal;
    };
    const Face faces[] = {{"front", {0, 0, 0}, {0, 0, -1}},  {"back", {0, 180, 0}, {0, 0, 1}},
                          {"left", {0, -90, 0}, {-1, 0, 0}}, {"right", {0, 90, 0}, {1, 0, 0}},
                          {"top", {-90, 0, 0}, {0, 1, 0}},   {"bottom", {90, 0, 0}, {0, -1, 0}}};
    std::array<Vector3, 6> centres{};
    const float third = 1.0f / 3;
    for (int i = 0; i < 6; ++i) {
        runtime().BeginBatch();
        GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
        cube->SetName(std::string("Cube ") + faces[i].name);
        centres[i] = Vector3(1.0f + static_cast<float>(i % 3) * 1.6f, 1.2f - static_cast<float>(i / 3) * 2.4f, 0);
        cube->transform()->SetPosition(centres[i]);
        cube->transform()->SetEulerAngles(faces[i].euler);
        cube->GetComponent<MeshRenderer>()->SetSharedMaterial(atlasMaterial);
        auto* uvs = cube->AddComponent<SetCubeUvs>();
        const Rect rects[] = {{0, 1, third, 0.5f},    {third, 1, third, 0.5f},    {2 * third, 1, third, 0.5f},
                              {0, 0.5f, third, 0.5f}, {third, 0.5f, third, 0.5f}, {2 * third, 0.5f, third, 0.5f}};
        uvs->UvsFront = rects[0];
        uvs->UvsBack = rects[1];
        uvs->UvsLeft = rects[2];
        uvs->UvsRight = rects[3];
        uvs->UvsTop = rects[4];
        uvs->UvsBottom = rects[5];
        runtime().EndBatch();
        const Vector3 seen = cube->transform()->TransformDirection(faces[i].normal);
        ASSERT_NEAR(seen.z, -1, 1e-4f) << faces[i].name << " face does not look at the camera";
    }

    Step(1, 0); // drawn before any scrolling
    const auto before = Shoot("helpers-before.png");
    ASSERT_NE(before, nullptr) << log().Dump();
    Step(100, 0.02f); // two seconds: the texture has moved half its width
    const auto after = Shoot("helpers-after.png");
    ASSERT_NE(after, nullptr) << log().Dump();

    // Background: blue at the top edge, white at the bottom, a blend half way, on both sides.
    for (float x : {0.02f, 0.98f}) {
        ExpectColorNear(PixelAtScreen(*after, x, 0.99f), Color(0.01f, 0.01f, 1), 0.04f);
        ExpectColorNear(PixelAtScreen(*after, x, 0.01f), Color(0.99f, 0.99f, 1), 0.04f);
        ExpectColorNear(PixelAtScreen(*after, x, 0.5f), Color(0.5f, 0.5f, 1), 0.05f);
    }
    // The quad before and after scrolling.
    ExpectColorNear(PixelAt(*before, {-3.75f, 0.5f, 0}), Color::red());
    ExpectColorNear(PixelAt(*before, {-2.25f, 0.5f, 0}), Color::green());
    ExpectColorNear(PixelAt(*after, {-3.75f, 0.5f, 0}), Color::green());
    ExpectColorNear(PixelAt(*after, {-2.25f, 0.5f, 0}), Color::red());
    // Each cube's face towards the camera shows its own part of the atlas.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(faces[i].name);
        ExpectColorNear(PixelAt(*after, centres[i] - Vector3(0, 0, 0.5f)), kFaceColours[i]);
    }
}

} // namespace
