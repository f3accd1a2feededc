/*
 * Checks when renderers and mesh filters share an asset and when they get a copy of their own, and
 * how materials hold and load their properties. Reading through the shared accessors leaves the
 * asset in place; the first call of material(), materials() or mesh() puts a private copy in the
 * slot, and later calls return that copy. The loading test feeds one good and one faulty
 * description to the same reader and compares both the values and the logged errors.
 */
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"

#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

class MaterialTest : public Testing::EngineTest {
protected:
    // The runtime takes ownership, so the returned pointer is not the test's to delete. Materials
    // made here stand for shared assets, as opposed to the copies that renderers make.
    Material* Asset(const char* name, Color c)
    {
        auto m = std::make_unique<Material>();
        m->SetName(name);
        m->SetColor(c);
        return static_cast<Material*>(runtime().AdoptObject(std::move(m)));
    }
};

TEST_F(MaterialTest, FirstAccessToMaterialCopiesTheSharedOneForThisRendererOnly)
{
    Material* shared = Asset("Paint", Color::red());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // This call makes the copy and puts it in A's slot, so from here on A and B no longer draw the
    // same object.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Paint (Instance)");
    EXPECT_EQ(own->color(), Color::red()) << "the copy starts equal";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy is now what A draws";
    EXPECT_EQ(a->material(), own) << "no second copy";

    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial(), shared);
    shared->SetColor(Color::green());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green()) << "shared edits reach every user";
    EXPECT_EQ(a->material()->color(), Color::blue()) << "but not the copy";

    // Assigning a material and reading it back gives a fresh copy of the assigned one.
    Material* other = Asset("Other", Color::white());
    // Assigning stores the material itself; the copy is made by the next call of material().
    a->SetMaterial(other);
    EXPECT_EQ(a->sharedMaterial(), other);
    Material* second = a->material();
    EXPECT_NE(second, other);
    EXPECT_EQ(second->name(), "Other (Instance)");
    EXPECT_EQ(own->color(), Color::blue()) << "an earlier copy stays valid";

    // Copies die with their renderer; references to them read as none.
    Ref<Material> held(second);
    // The copy belongs to the renderer and goes with it, while the shared material belongs to the
    // runtime and stays.
    Object::DestroyImmediate(a->gameObject());
    EXPECT_FALSE(held);
    EXPECT_TRUE(Ref<Material>(shared));
}

TEST_F(MaterialTest, MaterialsCopiesEverySlot)
{
    Material* first = Asset("First", Color::red());
    Material* second = Asset("Second", Color::blue());
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->material(), nullptr) << "no slot, no copy";
    // The empty slot in the middle must stay empty and keep its place, so that the later copies
    // still match their slot numbers.
    r->SetSharedMaterials({first, nullptr, second});
    const auto copies = r->materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->name(), "First (Instance)");
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(copies[2]->name(), "Second (Instance)");
    // The copies have replaced the originals in the slots, so the shared list now names them too.
    EXPECT_EQ(r->sharedMaterials(), copies);
    EXPECT_EQ(r->materials(), copies) << "stable once made";
}

TEST_F(MaterialTest, TextureOffsetsAndScalesByName)
{
    Material m;
    // Names that were never set read as offset 0 and scale 1, which leave a texture unchanged.
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
    EXPECT_EQ(m.GetTextureScale("_Detail"), Vector2(1, 1));
    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    m.SetTextureScale("_Detail", {2, 3});
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTextureScale("_Detail"), Vector2(2, 3));
    // Setting just a scale is enough to make the property exist.
    EXPECT_TRUE(m.HasProperty("_Detail"));
    EXPECT_FALSE(m.HasProperty("_Bump"));
    const auto copy = m.Clone();
    EXPECT_EQ(copy->mainTextureOffset(), Vector2(0.25f, 0.5f));
    m.SetMainTextureOffset({1, 1});
    EXPECT_EQ(copy->mainTextureOffset(), Vector2(0.25f, 0.5f)) << "copies are independent";
}

// Lighting and blending are told from the shader name alone and are independent of each other: the
// transparent legacy shader is blended yet still lit.
TEST_F(MaterialTest, ShaderNamesDecideLightAndBlending)
{
    struct Case {
        const char* shader;
        bool unlit, transparent;
    };
    for (const Case& c :
         {Case{"Standard", false, false}, Case{"Unlit/Color", true, false}, Case{"Sprites/Default", true, true},
          Case{"Legacy Shaders/Transparent/Diffuse", false, true}, Case{"UI/Default", true, true}}) {
        SCOPED_TRACE(c.shader);
        Material m(c.shader);
        EXPECT_EQ(m.unlit(), c.unlit);
        EXPECT_EQ(m.transparent(), c.transparent);
    }
}

TEST_F(MaterialTest, FromJsonReadsEveryFieldAndSkipsBadOnesWithTheirPlace)
{
    // The texture is declared ahead of the material that points to it, so it is destroyed after
    // it.
    Texture2D wood(2, 2);
    wood.SetName("Wood");
    // Stands in for the asset lookup: one known path gives the texture, and others give null,
    // which the reader reports as a missing texture.
    const auto resolve = [&](const std::string& path) { return path == "Textures/Wood" ? &wood : nullptr; };
    const auto good = Material::FromJson(nlohmann::json::parse(R"({
        "shader": "Unlit/Texture", "color": [0.5, 0.25, 1],
        "texture": "Textures/Wood", "textureOffset": [0.1, 0.2], "textureScale": {"x": 2, "y": 4},
        "textures": {"_Detail": {"offset": [3, 4]}}, "colors": {"_Tint": {"r": 1, "g": 0, "b": 0, "a": 0.5}}
    })"),
                                         "Materials/Floor.material.json", resolve);
    // The name comes from the path, without its folder and without the .material.json ending.
    EXPECT_EQ(good->name(), "Floor");
    EXPECT_EQ(good->shaderName(), "Unlit/Texture");
    // Three numbers are enough for a colour; alpha then is 1.
    EXPECT_EQ(good->color(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(good->mainTexture(), &wood);
    EXPECT_EQ(good->mainTextureOffset(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(good->mainTextureScale(), Vector2(2, 4));
    EXPECT_EQ(good->GetTextureOffset("_Detail"), Vector2(3, 4));
    EXPECT_EQ(good->GetColor("_Tint"), Color(1, 0, 0, 0.5f));
    // Checked before the faulty input is read, so the log still speaks for the good one alone.
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();

    // Wrong types, a missing texture, a vector that is too short and unknown fields are mixed with
    // one good value at the end. One mistake must not stop the reading of the rest.
    const auto bad = Material::FromJson(nlohmann::json::parse(R"({
        "shader": 5, "color": "red", "texture": "Textures/Missing", "textureOffset": [1],
        "textures": {"_Detail": {"offset": "up", "glow": 1}}, "sparkle": true, "textureScale": [2, 2]
    })"),
                                        "Bad.material.json", resolve);
    // A message is made of the source name, the path to the field inside the JSON and the reason;
    // each must be logged exactly once.
    for (const char* text : {"Bad.material.json: /shader: expected a shader name; value skipped",
                             "Bad.material.json: /color: expected a colour [r, g, b, a]; value skipped",
                             "Bad.material.json: /texture: no texture \"Textures/Missing\"",
                             "Bad.material.json: /textureOffset: expected a vector [x, y]; value skipped",
                             "Bad.material.json: /textures/_Detail/offset: expected a vector [x, y]; value skipped",
                             "Bad.material.json: /textures/_Detail/glow: unknown field; skipped",
                             "Bad.material.json: /sparkle: unknown field; skipped"})
        EXPECT_EQ(log().Count(LogType::Error, text), 1) << text << "\n" << log().Dump();
    EXPECT_EQ(bad->shaderName(), "Standard") << "defaults stay where values were bad";
    EXPECT_EQ(bad->color(), Color::white());
    EXPECT_EQ(bad->mainTextureScale(), Vector2(2, 2)) << "good values still apply";

    log().Clear();
    // When the top level is not an object there is no field to name, so the path is just "/".
    Material::FromJson(nlohmann::json::array(), "List.material.json");
    EXPECT_EQ(log().Count(LogType::Error, "List.material.json: /: expected an object; value skipped"), 1);
}

TEST_F(MaterialTest, MeshFilterGivesItsOwnCopyOnFirstMeshAccess)
{
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    auto* filter = cube->GetComponent<MeshFilter>();
    Mesh* shared = Mesh::GetPrimitive(PrimitiveType::Cube);
    EXPECT_EQ(filter->sharedMesh(), shared);
    // The first access copies the primitive, which other cubes use as well; editing it directly
    // would change them too.
    Mesh* own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Cube Instance");
    // Moves one vertex of the copy far away, to a place the shared cube cannot have, so the
    // comparison below shows that the vertex data is separate.
    own->vertices[0] = Vector3(9, 9, 9);
    own->MarkChanged();
    EXPECT_NE(shared->vertices[0], Vector3(9, 9, 9));
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
}

} // namespace
