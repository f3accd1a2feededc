/*
 * Checks what takes part in shadows and in camera draws, mostly by calling RenderSystem directly
 * instead of running frames. The usual path is CollectShadowCasters(), whose list goes with a
 * light into MakeShadowPass(), which returns a pass that is either disabled or holds the matrix
 * from world to shadow map. CollectDraws() is checked beside it because a renderer can be in one
 * list and not in the other. Later tests cover back-ends that draw no shadows, settings read from
 * scene files, and stored templates.
 */
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSystem.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ShadowPassTest : public Testing::EngineTest {
protected:
    // Casts hard shadows unless told otherwise, so a test about other conditions need not switch
    // shadows on first.
    Light* MakeSun(Vector3 euler, LightShadows shadows = LightShadows::Hard)
    {
        GameObject* go = GameObject::Create("Sun");
        go->transform()->SetEulerAngles(euler);
        auto* light = go->AddComponent<Light>();
        light->SetShadows(shadows);
        return light;
    }
    // Keeps the order of the items, so comparisons made with it check the order as well as the
    // membership.
    static std::vector<std::string> Names(const std::vector<DrawItem>& items)
    {
        std::vector<std::string> names;
        for (const DrawItem& item : items)
            names.push_back(item.renderer->gameObject()->name());
        return names;
    }
    /// Where a world point lands in the shadow map: x, y and depth, each 0..1 inside it.
    static Vector3 InMap(const ShadowPass& pass, Vector3 world)
    {
        // The matrix yields -1..1 on each axis, which is moved to 0..1: -1 becomes 0, 0 becomes
        // 0.5 and 1 stays 1. There is no division by w, which suits the parallel rays of a
        // directional light.
        const Vector4 p = pass.lightMatrix * Vector4(world, 1);
        return Vector3(p) * 0.5f + 0.5f;
    }
};

TEST_F(ShadowPassTest, CastersAreSolidMeshesWhoseCastingIsOnWhereverTheyAre)
{
    struct Case {
        const char* name;
        ShadowCastingMode mode;
        bool transparent;
        bool active;
        bool casts;
    };
    // The first three rows vary the casting mode and all cast. Each of the other three fails for a
    // single reason: casting is off, the material is transparent, or the object is inactive.
    const Case cases[] = {
        {"On", ShadowCastingMode::On, false, true, true},
        {"TwoSided", ShadowCastingMode::TwoSided, false, true, true},
        {"ShadowsOnly", ShadowCastingMode::ShadowsOnly, false, true, true},
        {"Off", ShadowCastingMode::Off, false, true, false},
        {"Glass", ShadowCastingMode::On, true, true, false},
        {"Hidden", ShadowCastingMode::On, false, false, false},
    };
    // Filled in order of creation, which is also the order the collected casters must have.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube);
        go->SetName(c.name);
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetShadowCastingMode(c.mode);
        // Goes through material() so that only this cube turns transparent; the cubes share a
        // default material, and changing that would affect the others too.
        if (c.transparent)
            r->material()->SetShaderName("Transparent/Diffuse");
        go->SetActive(c.active);
        if (c.casts)
            expected.push_back(c.name);
    }
    // No camera is passed in: an object outside the view can still throw a shadow into it.
    const std::vector<DrawItem> casters = RenderSystem::CollectShadowCasters();
    EXPECT_EQ(Names(casters), expected);
    // Index 1 is "TwoSided" and index 0 is "On", so the flag must follow the mode of each
    // renderer.
    EXPECT_TRUE(casters[1].twoSidedShadow);
    EXPECT_FALSE(casters[0].twoSidedShadow);
}

TEST_F(ShadowPassTest, ShadowOnlyRenderersAreLeftOutOfTheCameraAndReceivingIsPassedOn)
{
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    GameObject* seen = CreatePrimitive(PrimitiveType::Cube);
    seen->SetName("Seen");
    // Not receiving shadows affects only how the cube is shaded, so it still has to appear among
    // the draws.
    seen->GetComponent<MeshRenderer>()->SetReceiveShadows(false);
    GameObject* unseen = CreatePrimitive(PrimitiveType::Cube);
    unseen->SetName("Unseen");
    unseen->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly);
    GameObject* plain = CreatePrimitive(PrimitiveType::Cube);
    plain->SetName("Plain");

    const std::vector<DrawItem> draws = RenderSystem::CollectDraws(*camera);
    // Must hold before the items are indexed; the flags below belong to these two names in this
    // order.
    ASSERT_EQ(Names(draws), (std::vector<std::string>{"Seen", "Plain"}));
    EXPECT_FALSE(draws[0].receiveShadows);
    EXPECT_TRUE(draws[1].receiveShadows);
}

TEST_F(ShadowPassTest, TheMapCoversEveryCasterAndPutsWhatIsBelowThemFurtherFromTheLight)
{
    // Light slanting down and sideways, as a scene's sun would.
    const Light* sun = MakeSun({50, -30, 0}, LightShadows::Soft);
    GameObject* a = CreatePrimitive(PrimitiveType::Cube);
    a->transform()->SetPosition({-2, 1, 3});
    GameObject* b = CreatePrimitive(PrimitiveType::Sphere);
    b->transform()->SetPosition({3, 2.5f, -1});
    // Doubled in size, the sphere reaches from 2 to 4 in x and from 1.5 to 3.5 in y. The map
    // therefore has to fit casters that differ in size and do not lie around the origin.
    b->transform()->SetLocalScale({2, 2, 2});

    const std::vector<DrawItem> casters = RenderSystem::CollectShadowCasters();
    const ShadowPass pass = RenderSystem::MakeShadowPass(sun, casters);
    ASSERT_TRUE(pass.enabled);
    EXPECT_TRUE(pass.soft);
    for (const DrawItem& c : casters) {
        const Bounds box = c.renderer->bounds();
        // The three bits of `corner` choose max or min for x, y and z. Corner 5 is binary 101: max
        // x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                            corner & 4 ? box.max().z : box.min().z);
            const Vector3 m = InMap(pass, p);
            // Depth is held to the same range as x and y, since a caster outside it would be cut
            // off in front of or behind the map.
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(m[i], 0.0f) << "corner " << corner << " axis " << i;
                EXPECT_LE(m[i], 1.0f) << "corner " << corner << " axis " << i;
            }
        }
    }
    // A point further along the light from a caster lands on the same map pixel, deeper.
    const Vector3 top = a->transform()->position() + Vector3(0, 0.5f, 0);
    // Two units along the light from the middle of the cube's top face.
    const Vector3 below = top + sun->direction() * 2.0f;
    const Vector3 mt = InMap(pass, top), mb = InMap(pass, below);
    // Moving along the light must not shift a point sideways in the map. If it did, a caster's
    // shadow would not fall on what lies behind it.
    EXPECT_NEAR(mt.x, mb.x, 1e-4f);
    EXPECT_NEAR(mt.y, mb.y, 1e-4f);
    EXPECT_GT(mb.z, mt.z);
}

TEST_F(ShadowPassTest, NoShadowWithoutACastingLightOrWithoutCasters)
{
    const std::vector<DrawItem> none;
    // Starts with shadows off, so that one light can be taken through each condition in turn.
    Light* sun = MakeSun({90, 0, 0}, LightShadows::None);
    CreatePrimitive(PrimitiveType::Cube);
    const std::vector<DrawItem> casters = RenderSystem::CollectShadowCasters();
    EXPECT_FALSE(RenderSystem::MakeShadowPass(nullptr, casters).enabled);
    EXPECT_FALSE(RenderSystem::MakeShadowPass(sun, casters).enabled);
    sun->SetShadows(LightShadows::Hard);
    // The one enabled case: the same light and casters give a pass once shadows are on, so each
    // refusal around it is due to the single thing changed there.
    EXPECT_TRUE(RenderSystem::MakeShadowPass(sun, casters).enabled);
    EXPECT_FALSE(RenderSystem::MakeShadowPass(sun, none).enabled);
    // At strength 0 a shadow would not be visible, so no pass is made although light and casters
    // are both there.
    sun->SetShadowStrength(0);
    EXPECT_FALSE(RenderSystem::MakeShadowPass(sun, casters).enabled);
}

TEST_F(ShadowPassTest, OnlyABackEndThatDrawsShadowsMakesStandInsStepAside)
{
    // With a light that casts shadows in the scene, the answers below depend on the back-end
    // alone.
    MakeSun({90, 0, 0}, LightShadows::Soft);
    EXPECT_FALSE(RenderSystem::DrawsShadows()) << "no renderer installed";
    RenderSystem::Install(std::make_unique<NullRenderer>());
    EXPECT_FALSE(RenderSystem::DrawsShadows()) << "the null renderer draws no shadows";
}

TEST_F(ShadowPassTest, ShadowSettingsLoadFromSceneFiles)
{
    // These resources come from a stored fixture folder, not from files the test writes.
    Resources::Install();
    Resources::SetRoots({Testing::FixturePath("shadows")});
    ASSERT_TRUE(runtime().LoadSceneNow("Shadows")) << log().Dump();
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();

    const Light* sun = Light::mainDirectional();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->shadows(), LightShadows::Soft);
    // Compared with a tolerance, as 0.7 has no exact binary form.
    EXPECT_FLOAT_EQ(sun->shadowStrength(), 0.7f);
    EXPECT_EQ(sun->shadowMapSize(), 2048);
    EXPECT_FLOAT_EQ(sun->shadowBias(), 0.1f);
    const auto* standIn = GameObject::Find("Stand-in")->GetComponent<MeshRenderer>();
    EXPECT_EQ(standIn->shadowCastingMode(), ShadowCastingMode::ShadowsOnly);
    EXPECT_TRUE(standIn->receiveShadows());
    const auto* ground = GameObject::Find("Ground")->GetComponent<MeshRenderer>();
    EXPECT_EQ(ground->shadowCastingMode(), ShadowCastingMode::Off);
    EXPECT_FALSE(ground->receiveShadows());
    EXPECT_EQ(Names(RenderSystem::CollectShadowCasters()), (std::vector<std::string>{"Stand-in"}));
}

TEST_F(ShadowPassTest, StoredTemplatesAreNeverDrawnButTheirCopiesAre)
{
    Resources::Install();
    Resources::SetRoots({Testing::FixturePath("shadows")});
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Loading gives the stored template, a source for copies that is not itself part of the scene.
    const GameObject* block = Resources::Load<GameObject>("Block");
    ASSERT_NE(block, nullptr) << log().Dump();
    // Checked before any copy exists; otherwise a template that was drawn could be mistaken for
    // its copy.
    EXPECT_TRUE(RenderSystem::CollectDraws(*camera).empty());
    EXPECT_TRUE(RenderSystem::CollectShadowCasters().empty());

    Instantiate(block);
    // The "(Clone)" suffix proves that the copy is drawn. With just one name in the list, the
    // template is still left out.
    EXPECT_EQ(Names(RenderSystem::CollectDraws(*camera)), (std::vector<std::string>{"Block(Clone)"}));
    EXPECT_EQ(RenderSystem::CollectShadowCasters().size(), 1u);
}

TEST_F(ShadowPassTest, ARendererForcedOffIsNeitherDrawnNorCastsButStaysEnabled)
{
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    cube->SetName("Cube");
    auto* renderer = cube->GetComponent<MeshRenderer>();
    // Establishes that the cube is drawn and casts to begin with, so the empty lists below can
    // only come from forcing it off.
    ASSERT_EQ(Names(RenderSystem::CollectDraws(*camera)), (std::vector<std::string>{"Cube"}));
    ASSERT_EQ(RenderSystem::CollectShadowCasters().size(), 1u);

    renderer->SetForceRenderingOff(true);
    EXPECT_TRUE(RenderSystem::CollectDraws(*camera).empty());
    EXPECT_TRUE(RenderSystem::CollectShadowCasters().empty());
    EXPECT_TRUE(renderer->enabled()) << "the scene's state must not change with the back-end";

    // Lifting the override is enough to bring the cube back; nothing has to be enabled again.
    renderer->SetForceRenderingOff(false);
    EXPECT_EQ(Names(RenderSystem::CollectDraws(*camera)), (std::vector<std::string>{"Cube"}));
}

TEST_F(ShadowPassTest, WithoutABackEndThatDrawsPicturesNothingIsRenderedToATexture)
{
    GameObject* cam = GameObject::Create("Camera");
    auto* camera = cam->AddComponent<Camera>();
    // Straight ahead of the camera at the origin, so a back-end that did draw would change the
    // middle of the texture.
    CreatePrimitive(PrimitiveType::Cube)->transform()->SetPosition({0, 0, 5});
    Texture2D target(8, 8);
    // A known colour to compare with afterwards, since a failed render must not even clear the
    // target.
    target.Fill(Color(0, 0, 1, 1));
    EXPECT_FALSE(RenderSystem::RenderToTexture(*camera, target)) << "no renderer installed";
    // Both cases must fail alike: having no renderer, and having one that produces no pictures.
    RenderSystem::Install(std::make_unique<NullRenderer>());
    EXPECT_FALSE(RenderSystem::RenderToTexture(*camera, target));
    EXPECT_EQ(target.GetPixel(4, 4), Color(0, 0, 1, 1)) << "the texture is left as it was";
}

} // namespace
