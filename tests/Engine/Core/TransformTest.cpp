/*
 * Checks how transforms combine position, rotation and scale through their parents, and how the
 * hierarchy itself is changed. Placement tests set local values on a parent and child and compare
 * world values worked out by hand, or go the other way from world to local. Hierarchy tests move,
 * reorder, find and detach children and compare the resulting names or parents. Float results are
 * compared within a small tolerance, and the fixture's helper creates each object and returns its
 * transform.
 */
#include "support/EngineTest.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Wide enough for the rounding of sines, cosines and products in float, which would fail an exact
// comparison.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

/// Same rotation (q and -q are the same).
void ExpectSameRotation(Quaternion a, Quaternion b, const char* what)
{
    // Both inputs are normalised first, so a small drift in length does not count as a difference
    // in rotation.
    EXPECT_NEAR(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f, kTolerance) << what;
}

class TransformTest : public Testing::EngineTest {
protected:
    // Without a parent the object becomes a root of the active scene.
    Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->transform();
    }
    // Walks the children by index, so the result shows the sibling order.
    static std::vector<std::string> ChildNames(const Transform* t)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < t->childCount(); ++i)
            names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain)
{
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalScale({1, 3, 1});

    // +x turned 90 degrees about y points to -z, scaled by 2.
    ExpectNear(child->position(), {10, 0, -2}, "position");
    // The scales multiply axis by axis: 2 times 1, 2 times 3 and 2 times 1.
    ExpectNear(child->lossyScale(), {2, 6, 2}, "lossy scale");
    ExpectNear(child->eulerAngles(), {0, 90, 0}, "world rotation");
    // Forward is the local +z axis, which a 90 degree turn about y takes to +x.
    ExpectNear(child->forward(), {1, 0, 0}, "forward");
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0}, "back to local");

    // The target is 4 above the parent. The turn about y leaves that direction alone and the
    // parent's scale of 2 halves it, giving a local y of 2.
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {0, 2, 0}, "local from world");
    child->SetRotation(EulerToQuaternion({0, 0, 0}));
    // To cancel the parent's 90 degrees the child needs -90, which is reported as 270 because
    // angles are kept from 0 up to 360.
    ExpectNear(child->localEulerAngles(), {0, 270, 0}, "local rotation from world");
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesAsAsked)
{
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({5, 5, 5});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    const Quaternion own = EulerToQuaternion({0, 45, 0});
    struct Case {
        bool worldPositionStays;
        Vector3 position; // world values afterwards
        Quaternion rotation;
        Vector3 scale;
    };
    // In the second case (1,2,3) turns to (-2,1,3), doubles to (-4,2,6) and is added to the
    // parent's (5,5,5), which gives (1,7,11). In the first case the world values stay as they were
    // set.
    const Case cases[] = {
        {true, {1, 2, 3}, own, {1, 1, 1}},
        // The local values stay: (1,2,3) turned 90 degrees about z and doubled, the parent's turn first.
        {false, {5 - 4, 5 + 2, 5 + 6}, parent->rotation() * own, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        Transform* t = Make("T");
        t->SetPosition({1, 2, 3});
        t->SetEulerAngles({0, 45, 0});
        t->SetParent(parent, c.worldPositionStays);
        EXPECT_EQ(t->parent(), parent);
        ExpectNear(t->position(), c.position, c.worldPositionStays ? "stays: position" : "local: position");
        ExpectSameRotation(t->rotation(), c.rotation, "rotation");
        ExpectNear(t->lossyScale(), c.scale, "scale");

        // A null parent makes the object a root again, and the next checks confirm that it belongs
        // to the active scene.
        t->SetParent(nullptr, c.worldPositionStays);
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_EQ(t->gameObject()->scene(), &runtime().activeScene());
        Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TransformTest, SetParentRefusesCycles)
{
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    Transform* c = Make("C", b);
    // C is a grandchild of A, so this would close a loop. The next line tries the shortest loop,
    // an object under itself. Both are refused with an error and the hierarchy stays as it was.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->root(), a);
    EXPECT_EQ(log().CountContaining(LogType::Error, "its own ancestor"), 2);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndicesMoveThem)
{
    Transform* p = Make("P");
    for (const char* name : {"A", "B", "C", "D"})
        Make(name, p);
    EXPECT_THAT(ChildNames(p), ElementsAre("A", "B", "C", "D"));
    EXPECT_EQ(p->Find("C")->GetSiblingIndex(), 2);

    p->Find("D")->SetAsFirstSibling();
    EXPECT_THAT(ChildNames(p), ElementsAre("D", "A", "B", "C"));
    p->Find("D")->SetAsLastSibling();
    // The index is the place in the finished order. From A, B, C, D, taking A out leaves B, C, D,
    // and inserting at 2 gives B, C, A, D.
    p->Find("A")->SetSiblingIndex(2);
    EXPECT_THAT(ChildNames(p), ElementsAre("B", "C", "A", "D"));
    // Indices outside the range are limited to the ends: 99 moves B to the back and -5 then moves
    // D to the front.
    p->Find("B")->SetSiblingIndex(99);
    p->Find("D")->SetSiblingIndex(-5);
    EXPECT_THAT(ChildNames(p), ElementsAre("D", "C", "A", "B"));

    Transform* other = Make("Other");
    p->Find("C")->SetParent(other);
    EXPECT_THAT(ChildNames(p), ElementsAre("D", "A", "B"));
    EXPECT_EQ(other->GetChild(0)->GetSiblingIndex(), 0);
    // Three children remain, so 3 is one past the last. Out-of-range indices give null.
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames)
{
    Transform* root = Make("Root");
    Transform* panel = Make("Panel", root);
    Transform* button = Make("Button", panel);
    EXPECT_EQ(root->Find("Panel/Button"), button);
    // A name without a path matches direct children only, so a grandchild is not found this way.
    EXPECT_EQ(root->Find("Button"), nullptr);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_TRUE(button->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(button));
}

TEST_F(TransformTest, DetachChildrenMovesThemToTheRootKeepingWorldPlacement)
{
    Transform* p = Make("P");
    p->SetLocalPosition({1, 1, 1});
    Transform* a = Make("A", p);
    a->SetLocalPosition({1, 0, 0});
    Make("B", p);
    p->DetachChildren();
    EXPECT_EQ(p->childCount(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    // The parent's (1,1,1) plus the local (1,0,0), now held without a parent.
    ExpectNear(a->position(), {2, 1, 1}, "detached");
}

TEST_F(TransformTest, TranslateRotateAndLookAt)
{
    Transform* t = Make("T");
    t->SetEulerAngles({0, 90, 0});
    // The object faces +x after the turn, so one unit along its own +z moves it along world +x.
    t->Translate({0, 0, 1});
    ExpectNear(t->position(), {1, 0, 0}, "translate in local space");
    // With the flag set the same vector is taken along the world axes, whatever way the object
    // faces.
    t->Translate({0, 0, 1}, true);
    ExpectNear(t->position(), {1, 0, 1}, "translate in world space");
    t->Rotate({0, 90, 0});
    ExpectNear(t->eulerAngles(), {0, 180, 0}, "rotate");
    t->Rotate(Vector3(0, 1, 0), -180.0f);
    ExpectNear(t->eulerAngles(), {0, 0, 0}, "rotate about an axis");
    // The argument is a point in the world, not a direction. From (1,0,1), the point (1,0,5) lies
    // straight along +z and (-5,0,1) straight along -x.
    t->LookAt({1, 0, 5});
    ExpectNear(t->forward(), {0, 0, 1}, "look at");
    t->LookAt({-5, 0, 1});
    ExpectNear(t->forward(), {-1, 0, 0}, "look at");
}

} // namespace
