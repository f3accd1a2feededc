/*
 * Checks that scenes, materials, sprites and models can be loaded as resources when the fixture
 * adds no presentation loaders and installs no renderer. SetUp() writes a picture and a material
 * that uses it, then points Resources at their folder. Each test writes further files there, loads
 * them by path without extension, and checks the values, the shared identity of loaded objects, or
 * the errors logged for broken input.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include "support/EngineTest.h"

#include <filesystem>

using namespace Engine;

namespace {

class RenderingTypesTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = dataDir() + "/resources";
        // The buffer needs width * height * 4 = 16 bytes, one each for red, green, blue and alpha.
        std::vector<uint8_t> rgba(2 * 2 * 4, 200);
        // Has to come before the picture is written, as the folder is not there yet.
        std::filesystem::create_directories(root + "/Textures");
        ASSERT_TRUE(WritePngFile(root + "/Textures/Wood.png", 2, 2, rgba));
        // "Textures/Wood" is looked up from the root, not from the Materials folder in which this
        // file lies.
        Testing::WriteFile(
            root + "/Materials/Floor.material.json",
            R"({"shader": "Standard", "color": [0, 1, 0, 1], "texture": "Textures/Wood", "textureOffset": [0.5, 0]})");
        // From here on "Materials/Floor" and the like are resolved under this folder; the test
        // bodies can still add files to it because they load them later.
        Resources::SetRoots({root});
    }
    std::string root;
};

TEST_F(RenderingTypesTest, ScenesCreateCamerasRenderersShapesAndBodiesFromFiles)
{
    // One scene covers a camera, a textured mesh with a collider and a body, and a sprite. The
    // values are chosen to stand out, such as a depth of -1 and a sorting order of 4, so a field
    // that was not read is noticed.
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
    // The objects looked up below exist only if the scene loaded, so a failure ends the test here
    // and prints the log.
    ASSERT_TRUE(runtime().LoadSceneNow("Room")) << log().Dump();
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();

    // The camera is found through the "MainCamera" tag in the file, so this lookup depends on the
    // tag having been read too.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_EQ(cam->orthographicSize(), 3.0f);
    EXPECT_EQ(cam->clearFlags(), Camera::CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor(), Color::red());
    // 5 is 1 + 4, that is layers 0 and 2.
    EXPECT_EQ(cam->cullingMask(), 5);
    EXPECT_EQ(cam->depth(), -1.0f);

    GameObject* floor = GameObject::Find("Floor");
    ASSERT_NE(floor, nullptr);
    // A primitive is given by name in the file and must resolve to the one shared mesh.
    EXPECT_EQ(floor->GetComponent<MeshFilter>()->sharedMesh(), Mesh::GetPrimitive(PrimitiveType::Plane));
    auto* renderer = floor->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    // The same pointer from both ways in means that a material changed through one user is changed
    // for all of them.
    EXPECT_EQ(renderer->sharedMaterial(), Resources::Load<Material>("Materials/Floor"));
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color::green());
    // Loading the scene must follow the chain from floor to material to picture; the width of 2
    // shows that the picture was really read.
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
    // One PNG serves as the floor's texture and as this sprite, according to the type that is
    // requested.
    EXPECT_EQ(badge->sprite(), Resources::Load<Sprite>("Textures/Wood"));
    EXPECT_TRUE(badge->flipX());
    EXPECT_EQ(badge->sharedMaterial(), SpriteRenderer::DefaultMaterial()) << "files without materials keep the default";
}

// Model files need no presentation back-end: a headless runtime reads them like any resource.
TEST_F(RenderingTypesTest, AModelFileIsAMeshResource)
{
    // Three corners of three floats, 36 bytes, all at z = 1.
    const float positions[] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
    // Three indices and one filler, so that the buffer has the 44 bytes the model file declares.
    const uint16_t indices[] = {0, 1, 2, 0};
    std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
    bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
    Testing::WriteFile(root + "/Models/tri.bin", bin);
    // The "uri" is given relative to the model file, so the binary has to lie beside it in Models.
    Testing::WriteFile(root + "/Models/Tri.gltf", R"({
      "asset": {"version": "2.0"},
      "buffers": [{"uri": "tri.bin", "byteLength": 44}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,1], "max": [1,1,1]},
        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
      "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}]
    })");
    // The path leaves out ".gltf", and asking for a Mesh yields the mesh itself rather than a list
    // of the meshes in the file.
    const Mesh* mesh = Resources::Load<Mesh>("Models/Tri");
    ASSERT_NE(mesh, nullptr) << log().Dump();
    EXPECT_EQ(mesh->vertices.size(), 3u);
    // A second load must return the same object instead of reading the file again.
    EXPECT_EQ(Resources::Load<Mesh>("Models/Tri"), mesh) << "cached";
}

TEST_F(RenderingTypesTest, BrokenPresentationFilesAreReportedAndLoadNothing)
{
    // Valid at the start but cut off after the colon, as a half-written file would be.
    Testing::WriteFile(root + "/Materials/Broken.material.json", "{\"shader\": ");
    Testing::WriteFile(root + "/Textures/Broken.png", "not a picture");
    // Broken input gives null to the caller; what went wrong is found only in the log.
    EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Textures/Broken"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Materials/Broken.material.json: not valid JSON"), 1)
        << log().Dump();
    // Exactly one report is expected for each broken file.
    EXPECT_EQ(log().CountContaining(LogType::Error, "Broken.png: the picture cannot be read"), 1) << log().Dump();
}

} // namespace
