/*
 * Tests the components that place, move, turn or destroy objects, and the static helpers for
 * screen density, screen-to-plane projection and collider bounds. A typical test creates objects
 * at known positions, runs steps of 0.02 s and compares positions or forward vectors with values
 * worked out by hand. Camera-dependent tests set the screen size and make a main camera first,
 * because the expected numbers follow from both. Level-dependent ones go through
 * StartRunningLevel, which builds the two managers and starts a level.
 */
#include "Brantel/Display/Placement/Components/AlignScreenBounds.h"
#include "Brantel/Display/Placement/Components/CenterInCamera.h"
#include "Brantel/Display/Placement/Components/FixedMovement.h"
#include "Brantel/Display/Placement/Components/FixedRotation.h"
#include "Brantel/Display/Placement/Components/LookAtTransform.h"
#include "Brantel/Display/Placement/Components/MoveWithTransform.h"
#include "Brantel/Display/Placement/Components/ObjectDestroyer.h"
#include "Brantel/Display/Placement/DisplayMetrics.h"
#include "Brantel/Display/Placement/PositionHelper.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"

#include "support/BrantelTest.h"

using namespace Brantel::Display::Placement;
using namespace Brantel::Display::Placement::Components;
using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::LevelManager;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Compares each axis on its own, so a failure names the axis that is off. Easing and rotation
// results need a looser tolerance than the default.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PlacementTest : public Testing::BrantelTest {
protected:
    PlacementTest() : BrantelTest({Testing::FixturePath("helpers")}) {}

    Engine::Camera* MakeMainCamera(Vector3 position, bool orthographic)
    {
        GameObject* object = GameObject::Create("Main Camera");
        // The tag is how the code under test finds this camera; no test passes the camera to it.
        object->SetTag("MainCamera");
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }

    /// A game manager and a level manager whose level runs.
    LevelManager* StartRunningLevel()
    {
        // Both managers are made in one batch so that the settings below are in place before
        // either of them starts up.
        runtime().BeginBatch();
        auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gm->NumberOfAutoCreatedLevels = 1;
        auto* levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
        levelManager->StartLevel();
        return levelManager;
    }
};

TEST_F(PlacementTest, MoveWithTransformEasesTowardsTheTargetPlusTheStartOffset)
{
    GameObject* target = GameObject::Create("Target");
    GameObject* follower = GameObject::Create("Follower");
    follower->transform()->SetPosition({0, 2, -5});
    auto* move = follower->AddComponent<MoveWithTransform>();
    move->Target = target->transform();
    // The offset is taken in this first step, as follower minus target: {0, 2, -5} minus the
    // origin. Moving the target earlier would change it.
    Step();
    ExpectNear(move->Offset(), {0, 2, -5});
    ExpectNear(follower->transform()->position(), {0, 2, -5});

    target->transform()->SetPosition({10, 4, 0});
    Vector3 expected = follower->transform()->position();
    // With a step of 0.02 s this is 0.1, so a tenth of the remaining distance is covered per step.
    const float t = 5 * Engine::Time::fixedDeltaTime();
    for (int step = 0; step < 3; ++step) {
        // Repeats the easing by hand. The goal is the target's {10, 4, 0} plus the offset {0, 2,
        // -5}, so x runs 0, 1, 1.9, 2.71 while z is already in place.
        expected += (Vector3(10, 6, -5) - expected) * t;
        runtime().Step(Engine::Time::fixedDeltaTime());
    }
    ExpectNear(follower->transform()->position(), expected);
    // Easing shrinks the gap by a factor of 0.9 per step and does not land exactly, hence many
    // steps and a wider tolerance.
    Step(400);
    ExpectNear(follower->transform()->position(), {10, 6, -5}, 1e-3f);
}

TEST_F(PlacementTest, MoveWithTransformFrozenAxisHoldsItsPlaceWhileTheOthersFollow)
{
    GameObject* target = GameObject::Create("Target");
    GameObject* follower = GameObject::Create("Follower");
    follower->transform()->SetPosition({1, 2, 0});
    auto* move = follower->AddComponent<MoveWithTransform>();
    move->Target = target->transform();
    move->FreezeY = true;
    Step();
    target->transform()->SetPosition({10, -50, 0});
    Step(400);
    // y neither follows the target down nor creeps by the start offset (2) each step; x keeps
    // the start offset (1) to the target.
    ExpectNear(follower->transform()->position(), {11, 2, 0}, 1e-3f);
}

TEST_F(PlacementTest, MoveWithTransformWithoutTargetStaysAndLookAtTurnsLate)
{
    GameObject* lone = GameObject::Create("Lone");
    lone->transform()->SetPosition({1, 1, 1});
    lone->AddComponent<MoveWithTransform>();
    Step(5);
    ExpectNear(lone->transform()->position(), {1, 1, 1});

    GameObject* target = GameObject::Create("Target");
    GameObject* watcher = GameObject::Create("Watcher");
    watcher->AddComponent<LookAtTransform>()->LookAtTansform = target->transform();
    // Moved by an Update after the watcher's: the late turn still sees the final place.
    struct Mover : Engine::MonoBehaviour {
        void Update() override { transform()->SetPosition({5, 0, 0}); }
    };
    target->AddComponent<Mover>();
    Step();
    // The watcher sits at the origin, so facing {5, 0, 0} gives forward +x. Had it turned before
    // the Mover ran, it would have looked at the target's old place.
    ExpectNear(watcher->transform()->forward(), {1, 0, 0});
}

TEST_F(PlacementTest, SceneFileFollowerAndWatcher)
{
    ASSERT_TRUE(runtime().LoadSceneNow("GradientSky")) << log().Dump();
    GameObject* follower = GameObject::Find("Follower");
    ASSERT_NE(follower, nullptr);
    auto* move = follower->GetComponent<MoveWithTransform>();
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->Smoothing, 2);
    EXPECT_TRUE(move->FreezeY);
    EXPECT_EQ(move->Target.get(), GameObject::Find("Player")->transform());
    EXPECT_EQ(follower->GetComponent<LookAtTransform>()->LookAtTansform.get(), move->Target.get());
    Step(); // the offset is taken at start
    GameObject::Find("Player")->transform()->SetPosition({4, 0, 0});
    Step(300);
    // The follower's own y is subtracted to leave only x and z in the comparison, since y is
    // frozen. The start offset of -6 in z is kept while x follows the player to 4. With a
    // smoothing of 2 the gap shrinks by 4 percent per step, so 300 steps are ample.
    ExpectNear(follower->transform()->position() - Vector3(0, follower->transform()->position().y, 0), {4, 0, -6},
               1e-2f);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(PlacementTest, FixedMovementWaitsForARunningLevelFixedRotationDoesNot)
{
    GameObject* mover = GameObject::Create("Mover");
    auto* movement = mover->AddComponent<FixedMovement>();
    GameObject* spinner = GameObject::Create("Spinner");
    auto* rotation = spinner->AddComponent<FixedRotation>();
    // The angle is a rate in degrees per second: 50 steps make one quarter turn, which takes
    // forward from +z to +x.
    rotation->YAngle = 90;
    Step(50); // one second
    // No level manager exists yet, so the mover has to stay at the origin while the spinner turns.
    ExpectNear(mover->transform()->position(), {0, 0, 0});
    ExpectNear(spinner->transform()->forward(), {1, 0, 0}, 1e-3f);

    StartRunningLevel();
    mover->transform()->SetEulerAngles({0, 90, 0}); // along its own axes: forward is now +x
    Step(50);
    // With its speed left at the default, the mover covers one unit along its own forward axis in
    // one second.
    ExpectNear(mover->transform()->position(), {1, 0, 0}, 1e-3f);

    movement->Speed = {0, 0, 0};
    rotation->OnlyWhenLevelRunning = true;
    LevelManager::Instance()->PauseLevel(false, 0);
    // The spinner kept turning during the previous second, so its direction is captured after the
    // pause and compared with itself rather than with a fixed vector.
    const Vector3 before = spinner->transform()->forward();
    Step(10);
    ExpectNear(spinner->transform()->forward(), before);
}

TEST_F(PlacementTest, FixedRotationInOwnSpaceTurnsAboutTurnedAxes)
{
    GameObject* spinner = GameObject::Create("Spinner");
    spinner->transform()->SetEulerAngles({0, 0, 90}); // own y axis now points along world -x
    auto* rotation = spinner->AddComponent<FixedRotation>();
    rotation->Space = Engine::Space::Self;
    rotation->YAngle = 90;
    // One second at 90 degrees per second is a quarter turn. About the world y axis forward would
    // stay level with y at 0, so a magnitude of 1 shows that the object's own axis was used.
    Step(50);
    // Turning about the own y (world -x) takes forward (+z) to world up or down, never sideways.
    EXPECT_NEAR(std::fabs(spinner->transform()->forward().y), 1, 1e-3f);
}

TEST_F(PlacementTest, CenterInCameraFollowsTheMainCameraInXAndY)
{
    Engine::Camera* camera = MakeMainCamera({3, 4, -10}, true);
    GameObject* object = GameObject::Create("Centred");
    object->transform()->SetPosition({0, 0, 7});
    object->AddComponent<CenterInCamera>()->Offset = {1, -1, 0};
    Step();
    // x and y are the camera's plus the offset, 3 + 1 and 4 - 1, while z keeps the object's own 7.
    ExpectNear(object->transform()->position(), {4, 3, 7});
    camera->transform()->SetPosition({-2, 0, -10});
    Step();
    ExpectNear(object->transform()->position(), {-1, -1, 7});
}

TEST_F(PlacementTest, AlignScreenBoundsPutsTheObjectOnEachEdgeOnce)
{
    Engine::Screen::SetSize(800, 600);
    Engine::Camera* camera = MakeMainCamera({0, 0, -10}, true);
    // The orthographic size is half the view height, so the view is 6 high and 6 * 800 / 600 = 8
    // wide, with edges at y = 3 and -3 and x = 4 and -4.
    camera->SetOrthographicSize(3); // view 8 x 6 units
    struct Case {
        AlignScreenBounds::BorderType border;
        Vector3 expected;
    };
    // The offset is added towards positive x or y on whichever edge is chosen, not outwards: top
    // gives 3 + 0.5 = 3.5 and bottom -3 + 0.5 = -2.5. The other axis and z keep their starting
    // values.
    for (const Case& c : {Case{AlignScreenBounds::BorderType::Top, {1, 3.5f, 2}},
                          Case{AlignScreenBounds::BorderType::Bottom, {1, -2.5f, 2}},
                          Case{AlignScreenBounds::BorderType::Left, {-3.5f, 1, 2}},
                          Case{AlignScreenBounds::BorderType::Right, {4.5f, 1, 2}}}) {
        SCOPED_TRACE(static_cast<int>(c.border));
        GameObject* object = GameObject::Create("Aligned");
        object->transform()->SetPosition({1, 1, 2});
        // Border and Offset must be set before the component starts, because it aligns the object
        // once and ignores later changes.
        runtime().BeginBatch();
        auto* align = object->AddComponent<AlignScreenBounds>();
        align->Border = c.border;
        align->Offset = 0.5f;
        runtime().EndBatch();
        Step();
        ExpectNear(object->transform()->position(), c.expected);
        // At this size the view is 12 high with its top edge at y = 6, so an object that still
        // followed the top would jump to 6.5.
        Engine::Screen::SetSize(400, 600);
        camera->SetOrthographicSize(6);
        Step(); // later changes are not followed
        ExpectNear(object->transform()->position(), c.expected);
        // Puts back the 8 x 6 view that the next case's expected values are based on.
        Engine::Screen::SetSize(800, 600);
        camera->SetOrthographicSize(3);
    }
}

TEST_F(PlacementTest, ObjectDestroyerDestroysByTagAndMode)
{
    struct Case {
        const char* tag;
        ObjectDestroyer::DestroyModeType mode;
        const char* otherTag;
        bool otherGone, parentGone;
    };
    // The rows cover a matching tag, a different tag, an empty tag that accepts an untagged
    // object, and the parent mode, where the child goes along with its parent.
    const Case cases[] = {
        {"Obstacle", ObjectDestroyer::DestroyModeType::DestroyCollidingGameObject, "Obstacle", true, false},
        {"Obstacle", ObjectDestroyer::DestroyModeType::DestroyCollidingGameObject, "Untagged", false, false},
        {"", ObjectDestroyer::DestroyModeType::DestroyCollidingGameObject, "Untagged", true, false},
        {"Obstacle", ObjectDestroyer::DestroyModeType::DestroyCollidingParentGameObject, "Obstacle", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + "/" + c.otherTag);
        GameObject* wall = GameObject::Create("Wall");
        wall->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        auto* destroyer = wall->AddComponent<ObjectDestroyer>();
        destroyer->DestroyTag = c.tag;
        destroyer->DestroyMode = c.mode;
        GameObject* parent = GameObject::Create("Parent");
        // Starts the pair ten units above the wall, so that the later move brings the collider
        // into the trigger.
        parent->transform()->SetPosition({0, 10, 0});
        GameObject* other = GameObject::Create("Other", parent->transform());
        other->SetTag(c.otherTag);
        other->AddComponent<Engine::SphereCollider>();
        // A trigger needs a rigidbody on one of the two sides to report contact. Being kinematic,
        // this one does not fall and stays where the test puts it.
        other->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        // The raw pointers may dangle after the contact, so survival is read through these
        // references.
        Engine::Ref<GameObject> otherRef = other, parentRef = parent;
        Step();
        other->transform()->SetPosition({0, 0, 0});
        // Leaves time for the contact to be noticed and for the requested destruction to be
        // carried out.
        Step(2);
        EXPECT_EQ(!otherRef, c.otherGone);
        EXPECT_EQ(!parentRef, c.parentGone);
        Engine::Object::Destroy(wall);
        // In the parent mode the parent is already gone here and must not be dereferenced.
        // Otherwise it is removed together with any surviving child, and the step that follows
        // completes the removal, so the next case does not meet leftovers.
        if (parentRef)
            Engine::Object::Destroy(parentRef.get());
        Step();
    }
}

TEST_F(PlacementTest, DisplayMetricsFallsBackToTheStandardDensity)
{
    Engine::Screen::SetSize(1080, 1920);
    // A density of 0 means that the system does not know it. The fallback of 160 is also the base
    // of the scale, so the scale becomes 1 and the height 1920 / 160 = 12 inches.
    Engine::Screen::SetDpi(0);
    EXPECT_FALSE(DisplayMetrics::IsSystemDpiAvailable());
    EXPECT_FLOAT_EQ(DisplayMetrics::GetDpi(), 160);
    EXPECT_FLOAT_EQ(DisplayMetrics::GetScale(), 1);
    EXPECT_FLOAT_EQ(DisplayMetrics::GetPhysicalHeight(), 12);
    Engine::Screen::SetDpi(480);
    EXPECT_TRUE(DisplayMetrics::IsSystemDpiAvailable());
    // 480 / 160 gives 3, and the physical width uses the reported density too: 1080 / 480 = 2.25.
    EXPECT_FLOAT_EQ(DisplayMetrics::GetScale(), 3);
    EXPECT_FLOAT_EQ(DisplayMetrics::GetPhysicalWidth(), 2.25f);
}

TEST_F(PlacementTest, PositionHelperProjectsOntoPlanesAndMissesParallelOrAway)
{
    Engine::Screen::SetSize(800, 600);
    Engine::Camera* camera = MakeMainCamera({0, 10, 0}, false);
    camera->transform()->SetEulerAngles({90, 0, 0}); // looking straight down
    // {400, 300} is the centre of the 800 x 600 screen, so the ray runs straight down from the
    // camera to the origin. The optional second argument raises the plane, here to y = 4.
    ExpectNear(PositionHelper::GetPositionOnXzPlane({400, 300, 0}), {0, 0, 0}, 1e-3f);
    ExpectNear(PositionHelper::GetPositionOnXzPlane({400, 300, 0}, 4), {0, 4, 0}, 1e-3f);
    const Vector3 corner = PositionHelper::GetPositionOnXzPlane({800, 300, 0});
    EXPECT_GT(corner.x, 1);
    EXPECT_NEAR(corner.y, 0, 1e-4f);

    camera->transform()->SetEulerAngles({0, 0, 0}); // looking along the plane
    // The plane passes through the camera at height 10 and the ray runs along it, so there is no
    // single hit point. The helper then returns the zero vector, not the camera's position.
    ExpectNear(PositionHelper::GetPositionOnPlane({400, 300, 0}, Engine::Plane({0, 1, 0}, Vector3(0, 10, 0))),
               {0, 0, 0});
    camera->transform()->SetEulerAngles({-90, 0, 0}); // looking up, away from the ground
    // The ground lies behind the ray now. An intersection behind the camera counts as a miss and
    // gives the zero vector as well.
    ExpectNear(PositionHelper::GetPositionOnXzPlane({400, 300, 0}), {0, 0, 0});
    camera->transform()->SetPosition({0, 0, -5});
    camera->transform()->SetEulerAngles({0, 0, 0});
    ExpectNear(PositionHelper::GetPositionOnPlane({400, 300, 0}, PositionHelper::XyPlane()), {0, 0, 0}, 1e-3f);
}

TEST_F(PlacementTest, RotatePointAroundPivotAndColliderBounds)
{
    // The point lies {1, 0, 0} from the pivot. Half a turn about y makes that {-1, 0, 0}, and
    // adding the pivot back gives the origin.
    ExpectNear(PositionHelper::RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, Vector3(0, 180, 0)), {0, 0, 0});
    // A point on the pivot has no offset to turn, so whatever the angles it stays put.
    ExpectNear(PositionHelper::RotatePointAroundPivot({1, 2, 3}, {1, 2, 3}, Vector3(30, 60, 90)), {1, 2, 3});

    GameObject* object = GameObject::Create("Shapes");
    // Without colliders the result is an empty box at the origin, which callers must expect.
    Engine::Bounds empty = PositionHelper::GetBoundsFromColliders(*object);
    ExpectNear(empty.center, {0, 0, 0});
    ExpectNear(empty.extents, {0, 0, 0});

    object->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
    const Engine::Bounds one = PositionHelper::GetBoundsFromColliders(*object);
    ExpectNear(one.center, object->GetComponent<Engine::BoxCollider>()->bounds().center);
    ExpectNear(one.extents, {1, 1, 1});

    GameObject* child = GameObject::Create("Child", object->transform());
    child->transform()->SetPosition({5, 0, 0});
    child->AddComponent<Engine::SphereCollider>();
    const Engine::Bounds both = PositionHelper::GetBoundsFromColliders(*object);
    // Colliders of children are included. The box spans -1 to 1 on each axis and the sphere of
    // radius 0.5 at x = 5 stretches only the maximum x, to 5.5.
    ExpectNear(both.min(), {-1, -1, -1});
    ExpectNear(both.max(), {5.5f, 1, 1});
}

} // namespace
