/*
 * Runs frames through RenderSystem into a NullRenderer, which records the cameras and draws it is
 * handed, so that tests can check what would be drawn without a picture. Most tests build objects,
 * call Step() for one frame and then read lastFrame(). The light test asks RenderSystem for a pass
 * directly, and the picture tests deal with screenshots and PNG files. Each Step() makes
 * lastFrame() a new frame, so a test reads its records before stepping again.
 */
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include "support/EngineTest.h"

#include <filesystem>

using namespace Engine;

namespace {

class RenderPassTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto backend = std::make_unique<NullRenderer>();
        // The raw pointer is taken before ownership moves to RenderSystem, and it is good only
        // while this renderer stays installed.
        null = backend.get();
        RenderSystem::Install(std::move(backend));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // Unrotated, the camera looks along +z, so from z = -10 it sees objects around the origin.
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }
    // Makes a sprite object that differs from the others only in name, place and sorting. The
    // texture and sprite are created on the first call and shared by later ones, so picture data
    // cannot affect the order of draws.
    SpriteRenderer* MakeSprite(const char* name, Vector3 position, const char* layer, int32_t order)
    {
        // The runtime takes ownership and hands back a base pointer, hence the cast; the fixture
        // only borrows the object.
        if (!texture)
            texture = static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(4, 2)));
        // The rect starts at pixel (2, 0) and is 2 x 2 pixels. At 2 pixels per unit this gives a
        // quad of 1 x 1 units, with its pivot in the lower left corner.
        if (!sprite)
            sprite = static_cast<Sprite*>(runtime().AdoptObject(Sprite::Create(texture, {2, 0, 2, 2}, {0, 0}, 2)));
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    NullRenderer* null = nullptr;
    Camera* camera = nullptr;
    Texture2D* texture = nullptr;
    Sprite* sprite = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RenderPassTest, DrawsEnabledRenderersOnActiveObjectsInLayersTheCameraDraws)
{
    CreatePrimitive(PrimitiveType::Cube)->SetName("A");
    GameObject* b = CreatePrimitive(PrimitiveType::Sphere);
    b->SetName("B");
    GameObject* c = CreatePrimitive(PrimitiveType::Cylinder);
    c->SetName("C");
    GameObject* d = CreatePrimitive(PrimitiveType::Plane);
    d->SetName("D");
    Step();
    EXPECT_EQ(null->lastFrame().objects(), (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(null->framesPresented(), 1);

    // From here each object but A drops out for a reason of its own: B's renderer is disabled, C's
    // object is inactive, OutOfView lies behind the camera, and D is in a layer that the camera
    // masks out.
    b->GetComponent<MeshRenderer>()->SetEnabled(false);
    c->SetActive(false);
    GameObject* out = CreatePrimitive(PrimitiveType::Cube);
    out->SetName("OutOfView");
    out->transform()->SetPosition({0, 0, -20}); // behind the camera
    d->SetLayer(8);
    // Clears bit 8 only, so objects in other layers are still drawn.
    camera->SetCullingMask(~(1 << 8));
    Step();
    EXPECT_EQ(null->lastFrame().objects(), Names{"A"});

    // A second camera drawing only layer 8 comes after the first (higher depth).
    GameObject* other = GameObject::Create("Overlay Camera");
    auto* overlay = other->AddComponent<Camera>();
    overlay->SetCullingMask(1 << 8);
    overlay->SetDepth(1);
    overlay->SetClearFlags(Camera::CameraClearFlags::Depth);
    Step();
    const FrameRecord& frame = null->lastFrame();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[1].camera, "Overlay Camera");
    EXPECT_EQ(frame.cameras[1].clearFlags, Camera::CameraClearFlags::Depth);
    // Draws of all cameras share one list in drawing order. The two masks are complements, so A is
    // drawn only by the first camera and D only by the second.
    ASSERT_EQ(frame.draws.size(), 2u);
    EXPECT_EQ(frame.draws[1].camera, "Overlay Camera");
    EXPECT_EQ(frame.draws[1].object, "D");
}

TEST_F(RenderPassTest, RecordsMeshMaterialColourAndTextureOffset)
{
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition({1, 2, 3});
    // material() gives this renderer an instance of its own, as the "(Instance)" suffix below
    // shows. Changing the shared material instead would recolour everything that uses the default.
    Material* m = cube->GetComponent<MeshRenderer>()->material();
    m->SetColor(Color::red());
    m->SetMainTextureOffset({0.5f, 0});
    Step();
    ASSERT_EQ(null->lastFrame().draws.size(), 1u);
    const DrawRecord& d = null->lastFrame().draws[0];
    EXPECT_EQ(d.mesh, "Cube");
    EXPECT_EQ(d.material, "Default-Material (Instance)");
    EXPECT_EQ(d.shader, "Standard");
    EXPECT_EQ(d.color, Color::red());
    EXPECT_EQ(d.uvOffset, Vector2(0.5f, 0));
    EXPECT_TRUE(d.lit);
    // Column 3 of a glm matrix holds the translation.
    EXPECT_EQ(Vector3(d.model[3]), Vector3(1, 2, 3));
    EXPECT_EQ(DefaultMaterial()->color(), Color::white()) << "the shared default is untouched";

    // A renderer without a mesh draws nothing; a null slot draws with the default material.
    GameObject::Create("Empty")->AddComponent<MeshRenderer>();
    // The slot still exists but is null, which must not make the cube vanish. The new "Empty"
    // object adds no draw, so the count stays at 1.
    cube->GetComponent<MeshRenderer>()->SetSharedMaterials({nullptr});
    Step();
    ASSERT_EQ(null->lastFrame().draws.size(), 1u);
    EXPECT_EQ(null->lastFrame().draws[0].material, "Default-Material");
}

TEST_F(RenderPassTest, SpritesComeAfterSolidsBySortingLayerOrderThenDistance)
{
    // Listed from back to front; a layer's value is its place in this list, so "Default" is 1.
    SortingLayer::SetLayers({"Background", "Default", "Foreground"});
    MakeSprite("Front", {0, 0, 0}, "Foreground", 0);
    MakeSprite("BackHigh", {0, 0, 0}, "Background", 5);
    MakeSprite("BackLow", {0, 0, 0}, "Background", -1);
    MakeSprite("DefaultNear", {0, 0, -5}, "Default", 0);
    MakeSprite("DefaultFar", {0, 0, 5}, "Default", 0);
    // An unknown layer name sorts as "Default". Seen from z = -10 this sprite is 30 away,
    // DefaultFar 15 and DefaultNear 5, and within equal layer and order the farthest is drawn
    // first.
    MakeSprite("Unknown", {0, 0, 20}, "NoSuchLayer", 0);
    // Created last and still expected first, since solids are drawn before sprites whatever the
    // order of creation.
    CreatePrimitive(PrimitiveType::Quad)->SetName("Solid");
    Step();
    EXPECT_EQ(null->lastFrame().objects(),
              (Names{"Solid", "BackLow", "BackHigh", "Unknown", "DefaultFar", "DefaultNear", "Front"}));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("NoSuchLayer"), 1);
}

TEST_F(RenderPassTest, SpriteQuadFollowsRectPivotPixelsPerUnitAndFlips)
{
    // Right half of a 4 x 2 texture, 2 pixels per unit, pivot at the bottom-left: 1 x 1 units.
    SpriteRenderer* r = MakeSprite("S", {3, 4, 0}, "Default", 0);
    r->SetColor(Color(1, 1, 1, 0.5f));
    Step();
    const DrawRecord& d = null->lastFrame().draws.at(0);
    EXPECT_TRUE(d.sprite);
    EXPECT_FALSE(d.lit);
    EXPECT_EQ(d.mesh, "Quad");
    // The rect as a share of the texture: the offset is 2 / 4 = 0.5 across and 0 up, the scale 2 /
    // 4 = 0.5 across and 2 / 2 = 1 up.
    EXPECT_EQ(d.uvOffset, Vector2(0.5f, 0));
    EXPECT_EQ(d.uvScale, Vector2(0.5f, 1));
    EXPECT_EQ(d.color, Color(1, 1, 1, 0.5f));
    const Bounds b = r->bounds();
    // With the pivot in the lower left corner the object's position (3, 4) is the lowest corner of
    // the bounds, and the quad reaches one unit right and up from it.
    EXPECT_NEAR(b.min().x, 3, 1e-5f);
    EXPECT_NEAR(b.max().x, 4, 1e-5f);
    EXPECT_NEAR(b.min().y, 4, 1e-5f);
    EXPECT_NEAR(b.max().y, 5, 1e-5f);
    r->SetFlipX(true);
    // Mirrored about x = 3, the span 3..4 becomes 2..3.
    EXPECT_NEAR(r->bounds().min().x, 2, 1e-5f) << "flipping mirrors about the pivot";
    r->SetSprite(nullptr);
    Step();
    EXPECT_TRUE(null->lastFrame().draws.empty());
}

TEST_F(RenderPassTest, LightAndClearSettingsReachThePass)
{
    // Taken before any light exists, to show that the later `hasLight` comes from the sun.
    CameraPass pass = RenderSystem::MakePass(*camera);
    EXPECT_FALSE(pass.hasLight);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<Light>();
    light->SetIntensity(0.5f);
    camera->SetClearFlags(Camera::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::green());
    pass = RenderSystem::MakePass(*camera);
    EXPECT_TRUE(pass.hasLight);
    EXPECT_NEAR(pass.lightDirection.y, -1, 1e-5f) << "pitched down 90 degrees: light falls";
    // Intensity scales red, green and blue but leaves alpha at 1.
    EXPECT_EQ(pass.lightColor, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(pass.clearFlags, Camera::CameraClearFlags::SolidColor);
    EXPECT_EQ(pass.background, Color::green());
    light->SetType(LightType::Point);
    EXPECT_FALSE(RenderSystem::MakePass(*camera).hasLight) << "only directional lights shade";
}

TEST_F(RenderPassTest, TheNullRendererWritesNoPicture)
{
    const std::string path = dataDir() + "/shot.png";
    // A back-end without pixels must report failure and leave no file behind, not write an empty
    // picture.
    EXPECT_FALSE(Screenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(log().CountContaining(LogType::Warning, "the null renderer draws no picture"), 1);
    EXPECT_EQ(null->framesPresented(), 0) << "a screenshot frame is not presented";
}

TEST_F(RenderPassTest, PngFilesRoundTripThroughTextures)
{
    std::vector<uint8_t> rgba(3 * 2 * 4, 0);
    auto set = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        // Rows run from the bottom up, three pixels each. Pixel (2, 1) starts at byte (1 * 3 + 2)
        // * 4 = 20.
        uint8_t* p = &rgba[(y * 3 + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    };
    set(0, 0, 255, 0, 0); // bottom-left red
    set(2, 1, 0, 0, 255); // top-right blue
    const std::string path = dataDir() + "/pic.png";
    ASSERT_TRUE(WritePngFile(path, 3, 2, rgba));
    const auto t = Texture2D::LoadPng(path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "pic");
    EXPECT_EQ(t->width(), 3);
    // Opposite corners are checked because a picture flipped on the way out or in would show an
    // unset pixel at both.
    EXPECT_EQ(t->GetPixel(0, 0), Color::red());
    EXPECT_EQ(t->GetPixel(2, 1), Color::blue());

    // A missing file and an unreadable one both give null; the separate log messages tell them
    // apart.
    EXPECT_EQ(Texture2D::LoadPng(dataDir() + "/none.png"), nullptr);
    Testing::WriteFile(dataDir() + "/junk.png", "not a picture");
    EXPECT_EQ(Texture2D::LoadPng(dataDir() + "/junk.png"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "none.png: the picture file cannot be opened"), 1);
    EXPECT_EQ(log().CountContaining(LogType::Error, "junk.png: the picture cannot be read"), 1);
}

} // namespace
