/*
 * Checks the trigger and collision calls that objects get as their shapes meet, stay together and
 * part, in 3D and in 2D. A recorder behaviour turns each call into a line of text in one shared
 * list. Tests place objects, run fixed steps and take the list, so they compare who was called,
 * about whom, and in what order. Gravity is switched off in the fixture, so objects stay put
 * unless a test moves them. Further cases cover which bodies may make contact, objects that vanish
 * during a contact, and the motion of bodies.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SphereCollider.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Points at the running test's list, because recorders are made by AddComponent without arguments;
// it is null between tests.
std::vector<std::string>* g_calls = nullptr;

// Appends "Event:self<-other" for every contact call it receives.
class ContactRecorder : public MonoBehaviour {
public:
    // The names are copied into text at once, since either object may be destroyed before the test
    // looks at the list.
    void Note(const char* what, const Component* other)
    {
        if (g_calls)
            g_calls->push_back(std::string(what) + ":" + gameObject()->name() + "<-" +
                               (other ? other->gameObject()->name() : "none"));
    }
    void OnTriggerEnter(Collider* o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider* o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider* o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }
    void OnTriggerEnter2D(Collider2D* o) override { Note("TriggerEnter2D", o); }
    void OnTriggerStay2D(Collider2D* o) override { Note("TriggerStay2D", o); }
    void OnTriggerExit2D(Collider2D* o) override { Note("TriggerExit2D", o); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter2D", c.collider); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay2D", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit2D", c.collider); }
};

class ContactTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls = &calls;
        // Both worlds have their own gravity, so both are set to zero. A dynamic body then keeps
        // its place while contacts are counted.
        Physics::SetGravity({0, 0, 0});
        Physics2D::SetGravity({0, 0});
    }
    // The list outlives the base teardown, so exits sent while objects go away can still be noted.
    // Afterwards the pointer must not be left aimed at a member of a finished fixture.
    void TearDown() override
    {
        EngineTest::TearDown();
        g_calls = nullptr;
    }

    // The object gets just a recorder here; the test adds the shape and the body that decide
    // whether it takes part.
    GameObject* Make(const char* name, Vector3 position)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<ContactRecorder>();
        return go;
    }
    /// One fixed step per frame (frame time == fixed step).
    void FixedSteps(int n) { Step(n, runtime().fixedDeltaTime()); }
    /// Calls since the last look, then forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(ContactTest, TriggerEntersStaysEachStepAndExitsOnBothObjects)
{
    // The sphere reaches 0.5 and the box 0.5 from its centre, so the two touch while the distance
    // between centres is at most 1. The body starts at -3 and stands at -2 after the first step,
    // because a step moves bodies before it looks for contacts.
    GameObject* mover = Make("Mover", {-3, 0, 0});
    mover->AddComponent<SphereCollider>();
    auto* body = mover->AddComponent<Rigidbody>();
    body->SetVelocity({50, 0, 0}); // one unit per 0.02 s step
    GameObject* zone = Make("Zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);

    FixedSteps(1); // x = -2: apart
    EXPECT_EQ(Take(), Calls{});
    FixedSteps(1); // x = -1: sphere edge touches the box face
    EXPECT_EQ(Take(), (Calls{"TriggerEnter:Mover<-Zone", "TriggerEnter:Zone<-Mover"}));
    // At x = 1 the sphere just touches the far face, which still counts as contact, so both steps
    // give a Stay to each object.
    FixedSteps(2); // x = 0, 1
    EXPECT_EQ(Take(), (Calls{"TriggerStay:Mover<-Zone", "TriggerStay:Zone<-Mover", "TriggerStay:Mover<-Zone",
                             "TriggerStay:Zone<-Mover"}));
    FixedSteps(1); // x = 2: apart
    EXPECT_EQ(Take(), (Calls{"TriggerExit:Mover<-Zone", "TriggerExit:Zone<-Mover"}));
    FixedSteps(2);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(ContactTest, SolidShapesCollideAndReportTheOtherSide)
{
    // The ball's lowest point is at 0.4 and the floor's top at 0.5, so they overlap from the
    // start. With gravity off the ball has no need to fall first.
    GameObject* ball = Make("Ball", {0, 0.9f, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    GameObject* floor = Make("Floor", {0, 0, 0});
    floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});

    // Keeps the collision the floor was given, so that its fields can be checked after the step.
    // Seen from the floor, they must describe the ball and not the floor itself.
    struct Grab : MonoBehaviour {
        Collision last;
        void OnCollisionEnter(const Collision& c) override { last = c; }
    };
    auto* grab = floor->AddComponent<Grab>();
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"CollisionEnter:Ball<-Floor", "CollisionEnter:Floor<-Ball"}));
    EXPECT_EQ(grab->last.gameObject, ball);
    EXPECT_EQ(grab->last.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(grab->last.transform, ball->transform());
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"CollisionStay:Ball<-Floor", "CollisionStay:Floor<-Ball"}));
    // Setting the transform directly is enough for the next step to see the ball apart: its lowest
    // point is now at 4.5.
    ball->transform()->SetPosition({0, 5, 0});
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"CollisionExit:Ball<-Floor", "CollisionExit:Floor<-Ball"}));
}

TEST_F(ContactTest, TwoDimensionalTriggerAndSolidSequences)
{
    GameObject* player = Make("Player", {0, 0, 0});
    player->AddComponent<CircleCollider2D>();
    player->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The centres are 0.9 apart and the radii add up to 1, so the circles overlap.
    GameObject* coin = Make("Coin", {0.9f, 0, 5}); // depth does not matter in 2D
    coin->AddComponent<CircleCollider2D>()->SetIsTrigger(true);

    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"TriggerEnter2D:Player<-Coin", "TriggerEnter2D:Coin<-Player"}));
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"TriggerStay2D:Player<-Coin", "TriggerStay2D:Coin<-Player"}));
    coin->transform()->SetPosition({3, 0, 0});
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"TriggerExit2D:Player<-Coin", "TriggerExit2D:Coin<-Player"}));

    // A kinematic body against a static wall makes no solid contact; a dynamic one does.
    GameObject* wall = Make("Wall", {0.9f, 0, 0});
    auto* wallBox = wall->AddComponent<BoxCollider2D>();
    // Turned by 45 degrees, the unit box points a corner at the player. The corner lies about
    // 0.707 from the wall's centre, at x = 0.19, well inside the circle of radius 0.5.
    wall->transform()->SetEulerAngles({0, 0, 45});
    FixedSteps(1);
    EXPECT_EQ(Take(), Calls{});
    // Neither shape has moved. The change of body type alone makes the pair count, and the next
    // step reports it as a new contact.
    player->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"CollisionEnter2D:Player<-Wall", "CollisionEnter2D:Wall<-Player"}));
    // Both objects stay active when just the shape is disabled, so both hear the exit.
    wallBox->SetEnabled(false);
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"CollisionExit2D:Player<-Wall", "CollisionExit2D:Wall<-Player"}));
}

TEST_F(ContactTest, WhoTakesPartDependsOnBodies)
{
    struct Case {
        const char* name;
        int bodyA; // -1 none, else RigidbodyType
        int bodyB;
        bool triggerA;
        bool expectContact;
    };
    // The numbers stand for dynamic (0), kinematic (1) and static (2). A contact with a trigger
    // needs a body that is not static on one side; a contact between solid shapes needs a dynamic
    // one.
    const Case cases[] = {
        {"no bodies", -1, -1, true, false},
        {"static bodies", 2, 2, true, false},
        {"trigger with kinematic", 1, -1, true, true},
        {"solid kinematic vs none", 1, -1, false, false},
        {"solid kinematic vs kinematic", 1, 1, false, false},
        {"solid dynamic vs none", 0, -1, false, true},
        {"solid dynamic vs static", 0, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes sit half a unit apart and overlap in every case, so the bodies and the trigger
        // flag alone decide the outcome.
        GameObject* a = Make("A", {0, 0, 0});
        a->AddComponent<BoxCollider>()->SetIsTrigger(c.triggerA);
        // A value of -1 leaves the object with a shape but no Rigidbody.
        if (c.bodyA >= 0)
            a->AddComponent<Rigidbody>()->SetBodyType(static_cast<RigidbodyType>(c.bodyA));
        GameObject* b = Make("B", {0.5f, 0, 0});
        b->AddComponent<BoxCollider>();
        if (c.bodyB >= 0)
            b->AddComponent<Rigidbody>()->SetBodyType(static_cast<RigidbodyType>(c.bodyB));
        FixedSteps(1);
        // Only whether a call came is checked, not which one.
        EXPECT_EQ(!Take().empty(), c.expectContact);
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
        // Destroying the objects may itself bring calls, which must not count for the next case.
        Take();
    }

    // Two shapes of one body (the body on their parent) never touch each other.
    GameObject* parent = Make("Parent", {0, 0, 0});
    parent->AddComponent<Rigidbody>();
    GameObject* left = GameObject::Create("Left", parent->transform());
    left->AddComponent<BoxCollider>();
    GameObject* right = GameObject::Create("Right", parent->transform());
    right->AddComponent<BoxCollider>()->SetIsTrigger(true);
    FixedSteps(2);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(ContactTest, DisablingDeactivatingOrDestroyingEndsTheContact)
{
    enum class How { DisableShape, DeactivateObject, DestroyShape, DestroyObject };
    for (How how : {How::DisableShape, How::DeactivateObject, How::DestroyShape, How::DestroyObject}) {
        SCOPED_TRACE(static_cast<int>(how));
        GameObject* mover = Make("Mover", {0, 0, 0});
        mover->AddComponent<SphereCollider>();
        mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* zone = Make("Zone", {0.5f, 0, 0});
        auto* zoneShape = zone->AddComponent<BoxCollider>();
        zoneShape->SetIsTrigger(true);
        // The first step starts the contact and the second continues it. Those calls are thrown
        // away, so what follows shows just the way the contact ends.
        FixedSteps(2);
        Take();

        switch (how) {
        case How::DisableShape:
            zoneShape->SetEnabled(false);
            break;
        case How::DeactivateObject:
            zone->SetActive(false);
            break;
        case How::DestroyShape:
            Object::DestroyImmediate(zoneShape);
            break;
        case How::DestroyObject:
            Object::DestroyImmediate(zone);
            break;
        }
        FixedSteps(1);
        // Who hears the exit depends on what is left. With the shape disabled both objects are
        // still there and active. In the other three ways the mover alone is told, and exactly
        // once.
        if (how == How::DisableShape) {
            EXPECT_EQ(Take(), (Calls{"TriggerExit:Mover<-Zone", "TriggerExit:Zone<-Mover"}));
        } else if (how == How::DeactivateObject) {
            EXPECT_EQ(Take(), Calls{"TriggerExit:Mover<-Zone"}) << "an inactive object hears nothing";
        } else {
            // The survivor hears the exit, naming the shape as it went.
            EXPECT_EQ(Take(), Calls{"TriggerExit:Mover<-Zone"});
        }
        FixedSteps(2);
        EXPECT_EQ(Take(), Calls{}) << "nothing more once apart";
        // The old contact must be forgotten and not merely paused: switching the shape on again
        // brings Enter and not Stay, although nothing has moved.
        if (how == How::DisableShape) {
            zoneShape->SetEnabled(true);
            FixedSteps(1);
            EXPECT_EQ(Take(), (Calls{"TriggerEnter:Mover<-Zone", "TriggerEnter:Zone<-Mover"}));
        }
        Object::DestroyImmediate(mover);
        // After DestroyObject the zone pointer is dead and must not be used again.
        if (how == How::DisableShape || how == How::DeactivateObject)
            Object::DestroyImmediate(zone);
        Take();
    }
}

TEST_F(ContactTest, TheBodysObjectHearsItsChildShapesAndTriggerChangesRestartTheContact)
{
    // The shape sits on a child and the body on its parent. An event goes to the shape's object
    // and then to the body's object. The wall, in turn, is told about the bumper, the shape that
    // touched it, and not about the car.
    GameObject* car = Make("Car", {0, 0, 0});
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* bumper = GameObject::Create("Bumper", car->transform());
    bumper->AddComponent<BoxCollider>()->SetIsTrigger(true);
    bumper->AddComponent<ContactRecorder>();
    GameObject* wall = Make("Wall", {0.5f, 0, 0});
    auto* wallShape = wall->AddComponent<BoxCollider>();
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"TriggerEnter:Bumper<-Wall", "TriggerEnter:Car<-Wall", "TriggerEnter:Wall<-Bumper"}));

    // The bumper becomes solid while touching a static wall under a kinematic body: no solid
    // contact is possible, so the trigger contact just ends.
    bumper->GetComponent<BoxCollider>()->SetIsTrigger(false);
    FixedSteps(1);
    EXPECT_EQ(Take(), (Calls{"TriggerExit:Bumper<-Wall", "TriggerExit:Car<-Wall", "TriggerExit:Wall<-Bumper"}));

    // With a dynamic body the solid contact starts as the trigger one ends.
    bumper->GetComponent<BoxCollider>()->SetIsTrigger(true);
    FixedSteps(1);
    Take();
    // All the changes are made before one step, which must end the contact as a trigger and start
    // it as a collision, with the exits ahead of the enters. A contact does not switch kind while
    // it lasts.
    car->GetComponent<Rigidbody>()->SetBodyType(RigidbodyType::Dynamic);
    wallShape->SetIsTrigger(false);
    bumper->GetComponent<BoxCollider>()->SetIsTrigger(false);
    FixedSteps(1);
    EXPECT_EQ(Take(),
              (Calls{"TriggerExit:Bumper<-Wall", "TriggerExit:Car<-Wall", "TriggerExit:Wall<-Bumper",
                     "CollisionEnter:Bumper<-Wall", "CollisionEnter:Car<-Wall", "CollisionEnter:Wall<-Bumper"}));
}

TEST_F(ContactTest, AHookMayDestroyTheOtherObjectMidDispatch)
{
    // Destroys the other object while the step's contact calls are still being sent.
    struct Eater : MonoBehaviour {
        void OnTriggerEnter(Collider* other) override { Object::DestroyImmediate(other->gameObject()); }
    };
    GameObject* eater = Make("Eater", {0, 0, 0});
    eater->AddComponent<SphereCollider>()->SetIsTrigger(true);
    eater->AddComponent<Rigidbody>()->SetIsKinematic(true);
    eater->AddComponent<Eater>();
    // Both crumbs overlap the eater, so two contacts begin in the same step, and destroying one
    // crumb must not keep the other from being eaten. The crumbs also overlap each other, but they
    // are solid and have no bodies, so they make no contact.
    Make("Crumb", {0.2f, 0, 0})->AddComponent<SphereCollider>();
    Make("Crumb2", {-0.2f, 0, 0})->AddComponent<SphereCollider>();
    FixedSteps(3);
    EXPECT_EQ(GameObject::Find("Crumb"), nullptr);
    EXPECT_EQ(GameObject::Find("Crumb2"), nullptr);
    // No contact may outlive its shape: with both crumbs gone the world must hold none.
    EXPECT_EQ(PhysicsSystem::Current()->world().contactCount(), 0u);
}

TEST_F(ContactTest, BodiesIntegrateVelocityAndGravity)
{
    // The fixture turned gravity off, so it is set again for both worlds.
    Physics::SetGravity({0, -10, 0});
    Physics2D::SetGravity({0, -10});
    GameObject* falling = GameObject::Create("Falling");
    auto* body = falling->AddComponent<Rigidbody>();
    GameObject* kinematic = GameObject::Create("Kinematic");
    auto* kin = kinematic->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    // A kinematic body follows its own velocity but takes no gravity: after one second it stands
    // at x = 1 with y still 0.
    kin->SetVelocity({1, 0, 0});
    GameObject* floating = GameObject::Create("Floating");
    auto* body2D = floating->AddComponent<Rigidbody2D>();
    // Half the gravity gives half the fall, so -2.75 where the full scale gives -5.5.
    body2D->SetGravityScale(0.5f);
    GameObject* fixed = GameObject::Create("Fixed");
    auto* fixedBody = fixed->AddComponent<Rigidbody2D>();
    fixedBody->SetBodyType(RigidbodyType2D::Static);
    // A static body ignores its velocity and must stay at the origin.
    fixedBody->SetVelocity({5, 5});

    // The frame time equals the fixed step, so ten frames run ten fixed steps, one second in all.
    runtime().SetFixedDeltaTime(0.1f);
    Step(10, 0.1f);
    // Semi-implicit Euler: v_n = -10 n dt, y = sum v_i dt = -10 dt^2 n(n+1)/2.
    EXPECT_NEAR(body->velocity().y, -10.0f, 1e-3f);
    // With n = 10 and dt = 0.1 the sum is -10 * 0.01 * 55 = -5.5. Moving before updating the
    // velocity would give -4.5, and the exact fall is -5, so the tolerance tells the order of the
    // two updates apart.
    EXPECT_NEAR(falling->transform()->position().y, -5.5f, 1e-3f);
    EXPECT_NEAR(kinematic->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(kinematic->transform()->position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(floating->transform()->position().y, -2.75f, 1e-3f);
    EXPECT_EQ(fixed->transform()->position(), Vector3(0));
}

} // namespace
