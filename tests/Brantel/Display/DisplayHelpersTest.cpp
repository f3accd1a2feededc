/*
 * Runs the display helpers in a simulated runtime: coroutines that wait, move, scale and destroy,
 * components that pick detail levels, scroll materials, write UVs or set sorting, and a scene file
 * that fills in many components at once. Tests build objects in code or load a scene, advance
 * frames with Step, then read back transforms, meshes, materials and the log. Frame counts matter,
 * because 25 steps make half a second, or 0.02 seconds each. Where a component needs its fields at
 * start-up, they are set between BeginBatch and EndBatch.
 */
#include "Brantel/Audio/Components/CopyBackgroundVolume.h"
#include "Brantel/Audio/Components/StartStopBackgroundMusic.h"
#include "Brantel/Display/Components/AutoDestructWhenParticleSystemFinished.h"
#include "Brantel/Display/Components/GradientBackground.h"
#include "Brantel/Display/Components/ParticlePlayer.h"
#include "Brantel/Display/Components/SetAnimatorStartValues.h"
#include "Brantel/Display/Placement/Components/AlignScreenBounds.h"
#include "Brantel/Display/Placement/Components/FixedRotation.h"
#include "Brantel/Display/Placement/Components/ObjectDestroyer.h"
#include "Brantel/Input/Components/OnButtonLoadScene.h"
#include "Brantel/Display/CoRoutines.h"
#include "Brantel/Display/Components/LevelOfDetail.h"
#include "Brantel/Display/Components/ScrollMaterialComponent.h"
#include "Brantel/Display/Components/SetCubeUvs.h"
#include "Brantel/Display/Components/SetQuadUvs.h"
#include "Brantel/Display/Components/SetSortingLayer.h"
#include "Brantel/Display/RendererExtensions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"

#include "support/BrantelTest.h"

using namespace Brantel::Display;
using namespace Brantel::Display::Components;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class DisplayHelpersTest : public Testing::BrantelTest {
protected:
    DisplayHelpersTest() : BrantelTest({Testing::FixturePath("helpers")}) {}

    /// Runs routines on a behaviour of its own object.
    Engine::MonoBehaviour* Runner()
    {
        // Created on first use and then shared, so all routines of one test run on the same
        // behaviour. It is separate from the objects being moved or destroyed, so losing those
        // does not stop the routines.
        if (!m_runner)
            m_runner = GameObject::Create("Runner")->AddComponent<Engine::MonoBehaviour>();
        return m_runner.get();
    }

private:
    Engine::Ref<Engine::MonoBehaviour> m_runner;
};

TEST_F(DisplayHelpersTest, DelayedCallbackAtOnceOrAfterGameTime)
{
    int immediate = 0, later = 0;
    float calledAt = -1;
    // With no delay the callback runs inside StartCoroutine, so the count is checked without a
    // Step.
    Runner()->StartCoroutine(CoRoutines::DelayedCallback(0, [&] { ++immediate; }));
    EXPECT_EQ(immediate, 1);
    const float start = Engine::Time::time();
    Runner()->StartCoroutine(CoRoutines::DelayedCallback(1, [&] {
        ++later;
        calledAt = Engine::Time::time();
    }));
    // 49 frames are 0.98 seconds, just short of the delay; two more make 1.02.
    Step(49);
    EXPECT_EQ(later, 0);
    Step(2);
    EXPECT_EQ(later, 1);
    // The callback can only fire on a frame, so it may come up to one frame late.
    EXPECT_NEAR(calledAt - start, 1, kFrameTime + 1e-4f);
    Runner()->StartCoroutine(CoRoutines::DelayedCallback(0, nullptr)); // no callback: nothing to call
}

TEST_F(DisplayHelpersTest, MovesAndScalesEndExactlyOnTheTargets)
{
    GameObject* object = GameObject::Create("Moved");
    bool done = false;
    // The coroutine reads its captures through this lambda object, so the lambda must outlive the
    // routine. Keeping it in a local variable does that; a temporary passed straight to
    // StartCoroutine would not.
    auto run = [&]() -> Engine::Coroutine {
        co_await CoRoutines::MoveToPositionAndScale(object->transform(), {2, 0, 0}, {3, 3, 3}, 0.1f);
        done = true;
    };
    Runner()->StartCoroutine(run());
    // 0.04 of 0.1 seconds: the object must be under way but not there yet.
    Step(2);
    EXPECT_FALSE(done);
    EXPECT_GT(object->transform()->position().x, 0);
    EXPECT_LT(object->transform()->position().x, 2);
    Step(5);
    EXPECT_TRUE(done);
    // Exact comparison on purpose: the routine has to finish on the target itself, not on a nearby
    // interpolated value, although 0.1 seconds was overshot by the frames run.
    EXPECT_EQ(object->transform()->position(), Vector3(2, 0, 0));
    EXPECT_EQ(object->transform()->localScale(), Vector3(3, 3, 3));

    // Each leg takes 0.1 seconds. After 4 frames (0.08) the object is still on its way out; after
    // 14 (0.28) both legs are over and it is back at its starting point.
    Runner()->StartCoroutine(CoRoutines::MoveToPositionAndBack(Runner(), object->transform(), {2, 4, 0}, 0.1f));
    Step(4);
    EXPECT_GT(object->transform()->position().y, 1);
    Step(10);
    EXPECT_EQ(object->transform()->position(), Vector3(2, 0, 0));

    Runner()->StartCoroutine(CoRoutines::DelayedMoveToPosition(Runner(), 0.5f, object->transform(), {0, 0, 0}, 0.1f));
    // 20 frames are 0.4 seconds, inside the 0.5 second delay. The next 15 bring the total to 0.7,
    // past delay and move together (0.6).
    Step(20);
    EXPECT_EQ(object->transform()->position(), Vector3(2, 0, 0)) << "still waiting";
    Step(15);
    EXPECT_EQ(object->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(DisplayHelpersTest, DestroyedTransformEndsTheRoutineAndScaleThenDestroyRemoves)
{
    GameObject* moved = GameObject::Create("Moved");
    bool done = false;
    auto run = [&]() -> Engine::Coroutine {
        co_await CoRoutines::MoveToPosition(moved->transform(), {5, 0, 0}, 1);
        done = true;
    };
    Runner()->StartCoroutine(run());
    Step(3);
    // Destroyed in mid-move. The routine must notice and return, so that whoever awaits it
    // resumes: done turns true after about 0.12 seconds, although the move was to last a full
    // second.
    Engine::Object::Destroy(moved);
    Step(3);
    EXPECT_TRUE(done);

    // A Ref, not a raw pointer, because the test has to ask after the destruction whether the
    // object still exists.
    Engine::Ref<GameObject> shrunk = GameObject::Create("Shrunk");
    Runner()->StartCoroutine(CoRoutines::ScaleThenDestroy(Runner(), shrunk->transform(), {0, 0, 0}, 0.1f));
    Step(3);
    // An assertion that stops the test, since the next line goes through the reference.
    ASSERT_TRUE(shrunk);
    EXPECT_LT(shrunk->transform()->localScale().x, 1);
    Step(5);
    EXPECT_FALSE(shrunk);
}

TEST_F(DisplayHelpersTest, WaitEndsOnceTheFrameTimeReachesTheDuration)
{
    bool done = false;
    auto run = [&]() -> Engine::Coroutine {
        co_await CoRoutines::Wait(0.1f);
        done = true;
    };
    Runner()->StartCoroutine(run());
    // 4 frames give 0.08 seconds, 6 give 0.12, on either side of the 0.1 second wait.
    Step(4);
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done);
}

TEST_F(DisplayHelpersTest, LevelOfDetailPicksTheFirstCutOffBeyondTheDistance)
{
    GameObject* near = GameObject::Create("Near");
    GameObject* far = GameObject::Create("Far");
    GameObject* viewer = GameObject::Create("Viewer");
    GameObject* owner = GameObject::Create("Lod");
    // Start-up is held back until EndBatch, so the component begins with its entries, viewer and
    // interval already set.
    runtime().BeginBatch();
    auto* lod = owner->AddComponent<LevelOfDetail>();
    lod->LevelOfDetailEntries = {{near, 10}, {far, 50}};
    lod->DistanceFrom = viewer;
    lod->DisableOutOfBounds = true;
    lod->CheckInterval = 0.5f;
    runtime().EndBatch();
    struct Case {
        float distance;
        bool nearActive, farActive;
    };
    // Cut-offs are exclusive: at exactly 10 the first entry no longer applies and the second takes
    // over. At 60 no entry fits and both go off, and the final 0 shows that an object switched off
    // this way comes back.
    for (const Case& c : {Case{3, true, false}, Case{10, false, true}, Case{49.9f, false, true}, Case{60, false, false},
                          Case{0, true, false}}) {
        SCOPED_TRACE(c.distance);
        viewer->transform()->SetPosition({0, 0, c.distance});
        Step(25); // one interval
        EXPECT_EQ(near->activeSelf(), c.nearActive);
        EXPECT_EQ(far->activeSelf(), c.farActive);
    }
    lod->DisableOutOfBounds = false;
    // Applied directly, without waiting for an interval. The last case left Near active, and with
    // DisableOutOfBounds off a distance beyond every cut-off changes nothing.
    lod->ApplyDistance(100);
    EXPECT_TRUE(near->activeSelf()) << "left as it was";
}

TEST_F(DisplayHelpersTest, ScrollMaterialReachesTheRenderersMaterial)
{
    GameObject* quad = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    auto* renderer = quad->GetComponent<Engine::MeshRenderer>();
    Engine::Material shared("Unlit/Texture");
    // Set as the shared material so the test can tell it from the renderer's own one, which is the
    // one that must move.
    renderer->SetSharedMaterial(&shared);
    auto* scroll = quad->AddComponent<ScrollMaterialComponent>();
    scroll->AnimationRate = {0.5f, -1};
    // 50 frames are one second, so the offset equals the rate.
    Step(50);
    EXPECT_NEAR(renderer->material()->mainTextureOffset().x, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer->material()->mainTextureOffset().y, -1, 1e-4f);
    EXPECT_EQ(shared.mainTextureOffset(), Vector2(0, 0)) << "the shared material stays";
    // Three seconds in total: 0.5 * 3 is 1.5, where a wrapped offset would read 0.5.
    Step(100);
    EXPECT_NEAR(renderer->material()->mainTextureOffset().x, 1.5f, 1e-3f) << "never wrapped";

    renderer->SetEnabled(false);
    // At four seconds the component's own offset is 0.5 * 4 = 2, while the material keeps the 1.5
    // it had when the renderer was disabled.
    Step(50);
    EXPECT_NEAR(renderer->material()->mainTextureOffset().x, 1.5f, 1e-3f);
    EXPECT_NEAR(scroll->Offset().x, 2, 1e-3f) << "the offset goes on while hidden";
    scroll->MaterialIndex = 3;
    renderer->SetEnabled(true);
    Step(); // a slot the renderer lacks is skipped
}

TEST_F(DisplayHelpersTest, SetQuadUvsWritesTheCornersInOrder)
{
    GameObject* quad = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    runtime().BeginBatch();
    // Here x and y are the low corner and the size is added: index 1 gets (0.25 + 0.5, 0.5 + 0.25)
    // = (0.75, 0.75).
    quad->AddComponent<SetQuadUvs>()->Uvs = {0.25f, 0.5f, 0.5f, 0.25f};
    runtime().EndBatch();
    const auto& uv = quad->GetComponent<Engine::MeshFilter>()->mesh()->uv;
    EXPECT_EQ(uv[0], Vector2(0.25f, 0.5f));
    EXPECT_EQ(uv[1], Vector2(0.75f, 0.75f));
    EXPECT_EQ(uv[2], Vector2(0.75f, 0.5f));
    EXPECT_EQ(uv[3], Vector2(0.25f, 0.75f));
    // The primitive's mesh is shared by other quads, so writing into it would change them too.
    EXPECT_EQ(Engine::Mesh::GetPrimitive(Engine::PrimitiveType::Quad)->uv[1], Vector2(0, 1)) << "own copy";
}

TEST_F(DisplayHelpersTest, SetCubeUvsFromASceneFileWritesEachFace)
{
    ASSERT_TRUE(runtime().LoadSceneNow("TexturedCube")) << log().Dump();
    const auto& uv = GameObject::Find("Cube")->GetComponent<Engine::MeshFilter>()->mesh()->uv;
    // Front (0, 1, 1/3, 1/2): A (x, y) at 2, B at 3, C (x, y - h) at 0, D at 1.
    const float third = 1.0f / 3;
    EXPECT_EQ(uv[2], Vector2(0, 1));
    EXPECT_EQ(uv[3], Vector2(third, 1));
    EXPECT_EQ(uv[0], Vector2(0, 0.5f));
    EXPECT_EQ(uv[1], Vector2(third, 0.5f));
    // The four indices name the vertices for corners A to D, in the pattern shown above for the
    // front. Unlike the quad's rectangle, y is the upper edge here and the height is subtracted.
    // The index order differs from face to face, so it cannot be worked out from the front's.
    struct Face {
        const char* name;
        size_t a, b, c, d;
        Engine::Rect rect;
    };
    for (const Face& f :
         {Face{"back", 6, 7, 10, 11, {third, 1, third, 0.5f}},
          Face{"left", 19, 17, 16, 18, {2 * third, 1, third, 0.5f}},
          Face{"right", 23, 21, 20, 22, {0, 0.5f, third, 0.5f}}, Face{"top", 4, 5, 8, 9, {third, 0.5f, third, 0.5f}},
          Face{"bottom", 15, 13, 12, 14, {2 * third, 0.5f, third, 0.5f}}}) {
        SCOPED_TRACE(f.name);
        // Compared by distance because sums of thirds are not exact in floating point.
        EXPECT_NEAR(glm::distance(uv[f.a], Vector2(f.rect.x, f.rect.y)), 0, 1e-6f);
        EXPECT_NEAR(glm::distance(uv[f.b], Vector2(f.rect.x + f.rect.width, f.rect.y)), 0, 1e-6f);
        EXPECT_NEAR(glm::distance(uv[f.c], Vector2(f.rect.x, f.rect.y - f.rect.height)), 0, 1e-6f);
        EXPECT_NEAR(glm::distance(uv[f.d], Vector2(f.rect.x + f.rect.width, f.rect.y - f.rect.height)), 0, 1e-6f);
    }
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(DisplayHelpersTest, SetCubeUvsAllSameAsFrontAndWrongMesh)
{
    GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    runtime().BeginBatch();
    auto* uvs = cube->AddComponent<SetCubeUvs>();
    uvs->AllSameAsFront = true;
    uvs->UvsFront = {0.5f, 0.5f, 0.5f, 0.5f};
    runtime().EndBatch();
    // The front rectangle is copied into the other faces' fields, not just used when writing the
    // mesh.
    EXPECT_EQ(uvs->UvsBottom, uvs->UvsFront);
    // Vertex 15 is corner A of the bottom face, so it holds the rectangle's x and y unchanged.
    EXPECT_EQ(cube->GetComponent<Engine::MeshFilter>()->mesh()->uv[15], Vector2(0.5f, 0.5f));

    GameObject* quad = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    // A quad has 4 vertices, so the component reports one error that names the object.
    quad->AddComponent<SetCubeUvs>();
    EXPECT_EQ(log().Count(Engine::LogType::Error, "SetCubeUvs needs the 24-vertex cube mesh on Quad"), 1)
        << log().Dump();
}

TEST_F(DisplayHelpersTest, SortingLayerAndVisibility)
{
    Engine::SortingLayer::SetLayers({"Background", "Default", "Foreground"});
    GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    auto* sorting = cube->AddComponent<SetSortingLayer>();
    sorting->SortingOrder = 4;
    // The order was set after the component was added, so a frame has to pass before the renderer
    // is read. The layer name was never set here: "Foreground" is the component's default.
    Step();
    auto* renderer = cube->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->sortingLayerName(), "Foreground");
    EXPECT_EQ(renderer->sortingOrder(), 4);

    GameObject* cameraObject = GameObject::Create("Camera");
    // The unrotated camera looks along positive z, so the cube at the origin is in front of it,
    // and at z = -20 it is behind.
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(*renderer, *camera));
    cube->transform()->SetPosition({0, 0, -20});
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(*renderer, *camera));
}

} // namespace

namespace {

// Every helper component as a designer would write it by hand, names for enum values included.
TEST_F(DisplayHelpersTest, EveryHelperReadsFromASceneFileByItsFieldNames)
{
    ASSERT_TRUE(runtime().LoadSceneNow("AllHelpers")) << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Warning), 0) << log().Dump();
    auto* split = GameObject::Find("Main Camera")->GetComponent<GradientBackgroundSplitMiddle>();
    ASSERT_NE(split, nullptr);
    EXPECT_FLOAT_EQ(split->NormalisedMiddle, 0.4f);
    // Two planes show that the component also started up, beyond having its fields read.
    EXPECT_EQ(split->GradientPlanes().size(), 2u);

    GameObject* movers = GameObject::Find("Movers");
    using namespace Brantel::Display::Placement::Components;
    EXPECT_EQ(movers->GetComponent<FixedRotation>()->Space, Engine::Space::Self);
    EXPECT_EQ(movers->GetComponent<AlignScreenBounds>()->Border, AlignScreenBounds::BorderType::Left);
    EXPECT_EQ(movers->GetComponent<ObjectDestroyer>()->DestroyMode,
              ObjectDestroyer::DestroyModeType::DestroyCollidingParentGameObject);
    EXPECT_EQ(movers->GetComponent<ObjectDestroyer>()->DestroyTag, "");

    GameObject* dressing = GameObject::Find("Dressing");
    EXPECT_EQ(dressing->GetComponent<SetQuadUvs>()->Uvs, (Engine::Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(dressing->GetComponent<ScrollMaterialComponent>()->AnimationRate, Vector2(0, 0.5f));
    const auto* lod = dressing->GetComponent<LevelOfDetail>();
    ASSERT_EQ(lod->LevelOfDetailEntries.size(), 1u);
    // The reference in the file must resolve to the very object in the scene, so pointers are
    // compared.
    EXPECT_EQ(lod->LevelOfDetailEntries[0].Target.get(), GameObject::Find("Effect"));
    EXPECT_FLOAT_EQ(lod->LevelOfDetailEntries[0].CutOffDistance, 20);

    GameObject* effect = GameObject::Find("Effect");
    EXPECT_TRUE(effect->GetComponent<AutoDestructWhenParticleSystemFinished>()->OnlyDeactivate);
    EXPECT_EQ(effect->GetComponent<ParticlePlayer>()->ParticleSystem.get(), effect);
    EXPECT_EQ(effect->GetComponent<SetAnimatorStartValues>()->IntValueValues, std::vector<int32_t>{2});
    // The value has already reached the animator, before any Step.
    EXPECT_EQ(effect->GetComponent<Engine::Animator>()->GetInteger("Colour"), 2);

    using Music = Brantel::Audio::Components::StartStopBackgroundMusic;
    EXPECT_EQ(GameObject::Find("Sound")->GetComponent<Music>()->Enable, Music::ModeType::Stop);
    EXPECT_FLOAT_EQ(
        GameObject::Find("Sound")->GetComponent<Brantel::Audio::Components::CopyBackgroundVolume>()->Multiplier, 0.5f);
    EXPECT_EQ(
        GameObject::Find("Navigation")->GetComponent<Brantel::Input::Components::OnButtonLoadScene>()->ButtonNames,
        std::vector<std::string>{"Jump"});
    // Lets the loaded components run a few frames; the second log check catches errors raised
    // while running, not while loading.
    Step(5);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

} // namespace
