/*
 * Builds small object trees and checks what the engine reports about them: active state through
 * ancestors, component lookup, searches by name, path and tag, layer limits and replacement of the
 * transform. Several tests ask the same question before and after an object is deactivated,
 * because activity decides what the searches return. Null or an empty path match is an expected
 * answer there, not an error.
 */
#include "support/EngineTest.h"

#include "Engine/Core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Not an engine type, so finding a component by it depends on what the component's class also
// implements.
class IHighlight {
public:
    virtual ~IHighlight() = default;
    virtual const char* Kind() const = 0;
};

class Glow : public MonoBehaviour, public IHighlight {
public:
    const char* Kind() const override { return "glow"; }
};
class Outline : public MonoBehaviour, public IHighlight {
public:
    const char* Kind() const override { return "outline"; }
};
// Implements no interface; placed between the two highlights, it must be passed over by a search
// for IHighlight.
class Plain : public MonoBehaviour {};

using GameObjectTest = Testing::EngineTest;

// An object's own flag and its state in the hierarchy are separate. With A on, B off and C on, C
// reports activeSelf true but activeInHierarchy false.
TEST_F(GameObjectTest, ActiveInHierarchyFollowsEveryAncestor)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    struct Case {
        bool a, b, c;
        bool expectedB, expectedC;
    };
    const Case cases[] = {
        {true, true, true, true, true},   {false, true, true, false, false},   {true, false, true, false, false},
        {true, true, false, true, false}, {false, false, false, false, false},
    };
    for (const Case& k : cases) {
        // All three flags are set in every case, so nothing carries over from the case before.
        a->SetActive(k.a);
        b->SetActive(k.b);
        c->SetActive(k.c);
        EXPECT_EQ(b->activeSelf(), k.b);
        EXPECT_EQ(c->activeSelf(), k.c);
        EXPECT_EQ(b->activeInHierarchy(), k.expectedB) << k.a << k.b << k.c;
        EXPECT_EQ(c->activeInHierarchy(), k.expectedC) << k.a << k.b << k.c;
    }
}

// The child's own flag starts on; its inactive state comes from the parent alone, without any
// SetActive call on the child.
TEST_F(GameObjectTest, ChildCreatedUnderAnInactiveParentIsInactiveInHierarchy)
{
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(GameObjectTest, ComponentsAreFoundByClassAndByInterfaceInOrder)
{
    GameObject* go = GameObject::Create("A");
    Glow* glow = go->AddComponent<Glow>();
    go->AddComponent<Plain>();
    Outline* outline = go->AddComponent<Outline>();

    EXPECT_EQ(go->GetComponent<Outline>(), outline);
    // Two components match; the one added first is returned.
    EXPECT_EQ(go->GetComponent<IHighlight>(), glow);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    // Asking a component searches the object it belongs to, so Glow finds its sibling Outline.
    EXPECT_EQ(glow->GetComponent<Outline>(), outline);
    std::vector<std::string> kinds;
    for (IHighlight* h : go->GetComponents<IHighlight>())
        kinds.push_back(h->Kind());
    EXPECT_THAT(kinds, ElementsAre("glow", "outline"));
    // Glow, Plain and Outline count as behaviours; the object's Transform does not.
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(GameObject::Create("Empty")->GetComponent<IHighlight>(), nullptr);
}

// The tree is Root with children First and Second, and Deep below First. Deep carries the Outline
// and Second the Glow, so the result tells which branch was visited first.
TEST_F(GameObjectTest, GetComponentInChildrenSearchesDepthFirstAndSkipsInactiveUnlessAsked)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First", root->transform());
    GameObject* deep = GameObject::Create("Deep", first->transform());
    GameObject* second = GameObject::Create("Second", root->transform());
    Outline* deepOutline = deep->AddComponent<Outline>();
    Glow* secondGlow = second->AddComponent<Glow>();

    // Second is nearer to Root, but the search finishes First's branch before it moves on, so
    // Deep's component wins.
    EXPECT_EQ(root->GetComponentInChildren<IHighlight>(), deepOutline);
    // Deep's own flag stays on; it is skipped because its parent is inactive.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<IHighlight>(), secondGlow);
    EXPECT_EQ(root->GetComponentInChildren<IHighlight>(true), deepOutline);
    // The starting object gets no exception: an inactive First finds nothing below it unless
    // inactive objects are asked for.
    EXPECT_EQ(first->GetComponentInChildren<Outline>(), nullptr);
    EXPECT_EQ(first->GetComponentInChildren<Outline>(true), deepOutline);
    EXPECT_EQ(root->GetComponentsInChildren<IHighlight>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<IHighlight>(true).size(), 2u);
    // Upward search looks along the ancestors alone; the Glow on Second, in another branch, does
    // not count.
    EXPECT_EQ(deep->GetComponentInParent<Glow>(), nullptr);
    root->AddComponent<Glow>();
    // The inactive First between Deep and Root does not stop the climb.
    EXPECT_EQ(deep->GetComponentInParent<Glow>(), root->GetComponent<Glow>());
}

TEST_F(GameObjectTest, FindLooksAtActiveObjectsOfEveryLoadedScene)
{
    GameObject* keeper = GameObject::Create("Keeper");
    // Moves the object out of the active scene's care, so finding it afterwards shows that the
    // search covers more than that scene.
    Object::DontDestroyOnLoad(keeper);
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject::Create("Child", hidden->transform())->SetTag("Player");
    GameObject::Create("Other")->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    // Hides the tagged child along with its parent, which leaves "Other" as the single active
    // object tagged "Player".
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player")->name(), "Other");
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(GameObjectTest, FindFollowsAPathFromARootObject)
{
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject::Create("Button"); // a root of the same name does not match the path
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // A path starts at a root, with or without a leading slash, and names each level.
    // "Canvas/Button" skips Panel, "Panel/Button" starts below the root, and the doubled slash
    // leaves an empty level that matches nothing.
    const Case cases[] = {
        {"Canvas/Panel/Button", button}, {"/Canvas/Panel", panel},   {"Canvas/Button", nullptr},
        {"Panel/Button", nullptr},       {"Canvas//Panel", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameObject::Find(c.path), c.expected) << c.path;
    // The button's own flag is still on, but an inactive ancestor is enough to hide it from the
    // path search.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
}

TEST_F(GameObjectTest, TagLayerAndPath)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", GameObject::Create("Mid", root->transform())->transform());
    EXPECT_EQ(leaf->GetPath(), "/Root/Mid/Leaf");
    EXPECT_EQ(leaf->tag(), "Untagged");
    leaf->SetTag("Player");
    EXPECT_TRUE(leaf->CompareTag("Player"));
    EXPECT_FALSE(leaf->CompareTag("player"));
    EXPECT_EQ(leaf->layer(), 0);
    leaf->SetLayer(5);
    // This call and the next fall outside 0..31: each logs one error and leaves the layer at 5.
    leaf->SetLayer(32);
    leaf->SetLayer(-1);
    EXPECT_EQ(leaf->layer(), 5);
    EXPECT_EQ(log().CountContaining(LogType::Error, "out of range 0..31"), 2);
}

// Adding a component derived from Transform swaps the object's transform instead of adding a
// second one.
TEST_F(GameObjectTest, AddingATransformTypeReplacesTheTransformAndKeepsItsPlacement)
{
    struct WideTransform : Transform {};
    GameObject* go = GameObject::Create("A");
    go->transform()->SetLocalPosition({1, 2, 3});
    // Attached before the swap, so the child's parent link has to be moved to the new transform.
    GameObject* child = GameObject::Create("Child", go->transform());
    auto* wide = go->AddComponent<WideTransform>();
    EXPECT_EQ(go->transform(), wide);
    EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(wide->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->parent(), wide);
}

} // namespace
