/*
 * Checks that materials, pictures, sprites and whole scenes come out of files with the values
 * written in them. The fixture writes one picture and one material that refers to it, makes their
 * folder the resource root and then calls AddPresentationLoaders(). The tests add a scene or
 * broken files under the same root, load them by extensionless path, and compare the resulting
 * components, or the logged errors, with the text.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/PresentationTypes.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include "support/EngineTest.h"

#include <filesystem>

using namespace Engine;

namespace {

class PresentationTypesTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = dataDir() + "/resources";
        // Two by two pixels of four bytes, each byte 200. The tests look at the picture's width
        // and identity, not at its colours.
        std::vector<uint8_t> rgba(2 * 2 * 4, 200);
        // The picture's folder is made by hand before WritePngFile() writes into it.
        std::filesystem::create_directories(root + "/Textures");
        ASSERT_TRUE(WritePngFile(root + "/Textures/Wood.png", 2, 2, rgba));
        // The material names its texture relative to the root and without ".png", the same form
        // Resources::Load() is given in the tests.
        Testing::WriteFile(
            root + "/Materials/Floor.material.json",
            R"({"shader": "Standard", "color": [0, 1, 0, 1], "texture": "Textures/Wood", "textureOffset": [0.5, 0]})");
        Resources::SetRoots({root});
        AddPresentationLoaders();
    }
    std::string root;
};

TEST_F(PresentationTypesTest, ScenesCreateCamerasRenderersShapesAndBodiesFromFiles)
{
    // Nearly every field is given a distinctive value, so that a field which was skipped on
    // loading shows up in the checks below. Enums are written by name and assets as objects with
    // an "asset" path.
    Testing::WriteFile(root + "/Scenes/Room.scene.json", R"({
      "objects": [
        {"fields": {"name": "Main Camera", "tag": "MainCamera"},
         "components": [{"type": "Engine.Camera",
                         "fields": {"orthographic": true, "orthographicSize": 3, "clearFlags": "SolidColor",
                                    "backgroundColor": [1, 0, 0, 1], "cullingMask": 5, "depth": -1}}]},
        {"fields": {"name": "Floor", "layer": 2},
         "components": [{"type": "Engine.MeshFilter", "fields": {"primitive": "Plane"}},
                        {"type": "Engine.MeshRenderer",
                         "fields": {"sharedMaterials": [{"asset": "Materials/Floor"}], "sortingOrder": 4}},
                        {"type": "Engine.BoxCollider", "fields": {"size": [10, 0.1, 10], "isTrigger": true}},
                        {"type": "Engine.Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0.5}}]},
        {"fields": {"name": "Badge"},
         "components": [{"type": "Engine.SpriteRenderer", "fields": {"sprite": {"asset": "Textures/Wood"}, "flipX": true}}]}
      ]
    })");
    ASSERT_TRUE(runtime().LoadSceneNow("Room")) << log().Dump();
    // A scene can load and still have logged a problem with one of its fields or assets, so the
    // log is checked as well.
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();

    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_EQ(cam->orthographicSize(), 3.0f);
    EXPECT_EQ(cam->clearFlags(), Camera::CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor(), Color::red());
    // Mask 5 is bits 0 and 2, which takes in layer 2, where the floor is.
    EXPECT_EQ(cam->cullingMask(), 5);
    EXPECT_EQ(cam->depth(), -1.0f);

    GameObject* floor = GameObject::Find("Floor");
    ASSERT_NE(floor, nullptr);
    // The name "Plane" must lead to the shared primitive itself, not to an equal copy.
    EXPECT_EQ(floor->GetComponent<MeshFilter>()->sharedMesh(), Mesh::GetPrimitive(PrimitiveType::Plane));
    auto* renderer = floor->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    // Comparing pointers shows that the scene's reference and a direct load end at one and the
    // same material.
    EXPECT_EQ(renderer->sharedMaterial(), Resources::Load<Material>("Materials/Floor"));
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color::green());
    // Reaching the texture takes two steps from the scene, first to the material file and then to
    // the picture that file names.
    ASSERT_NE(renderer->sharedMaterial()->mainTexture(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture()->width(), 2);
    EXPECT_EQ(renderer->sortingOrder(), 4);
    auto* box = floor->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), Vector3(10, 0.1f, 10));
    auto* body = floor->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.5f);

    auto* badge = GameObject::Find("Badge")->GetComponent<SpriteRenderer>();
    ASSERT_NE(badge->sprite(), nullptr);
    // The path that gave the material a texture gives a sprite here: the type asked for decides
    // what is made of the picture.
    EXPECT_EQ(badge->sprite(), Resources::Load<Sprite>("Textures/Wood"));
    EXPECT_TRUE(badge->flipX());
    EXPECT_EQ(badge->sharedMaterial(), SpriteRenderer::DefaultMaterial()) << "files without materials keep the default";
}

TEST_F(PresentationTypesTest, BrokenPresentationFilesAreReportedAndLoadNothing)
{
    // The text ends right after the colon, so parsing fails before any material field can be read.
    Testing::WriteFile(root + "/Materials/Broken.material.json", "{\"shader\": ");
    Testing::WriteFile(root + "/Textures/Broken.png", "not a picture");
    EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Textures/Broken"), nullptr);
    // Each failed load must leave exactly one error that names its file, so neither silence nor a
    // repeated report passes.
    EXPECT_EQ(log().CountContaining(LogType::Error, "Materials/Broken.material.json: not valid JSON"), 1)
        << log().Dump();
    EXPECT_EQ(log().CountContaining(LogType::Error, "Broken.png: the picture cannot be read"), 1) << log().Dump();
}

} // namespace
