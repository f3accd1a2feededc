/*
 * Exercises the hierarchy helpers on one small tree with an active and an inactive branch: paths,
 * lookups by interface or name, child removal, layers and activation. The fixture rebuilds the
 * tree for each test, so tests may destroy or re-parent parts of it freely. Most lookup checks
 * turn on whether the inactive Hidden branch counts, and on the order in which matches are found.
 * Two ways of destroying children are checked side by side, because they differ in when the parent
 * becomes empty.
 */
#include "Brantel/GameObjects/GameObjectExtensions.h"
#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Engine/Core/LayerMask.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using Brantel::GameObjects::GameObjectExtensions;
using Brantel::GameObjects::GameObjectHelper;
using Engine::GameObject;
using Engine::Ref;

namespace {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual std::string Id() const = 0;
};

// Both a component and an interface: it can be attached to an object and still be found through
// IClickable, which knows nothing of the engine.
class Clicker : public Engine::MonoBehaviour, public IClickable {
public:
    std::string id;
    std::string Id() const override { return id; }
};
class Plain : public Engine::MonoBehaviour {};
// Abstract like an interface, yet an engine object; the trait test needs this mix to show that
// being abstract is not enough.
class AbstractBehaviour : public Engine::MonoBehaviour {
public:
    virtual void Act() = 0;
};

// Canvas / Panel / { Button, Hidden (inactive) / Deep }
class GameObjectUtilitiesTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        canvas = GameObject::Create("Canvas");
        panel = GameObject::Create("Panel", canvas->transform());
        button = GameObject::Create("Button", panel->transform());
        hidden = GameObject::Create("Hidden", panel->transform());
        deep = GameObject::Create("Deep", hidden->transform());
        // Only Hidden is switched off. Deep keeps its own active flag and is inactive just through
        // its parent, which the activation test relies on.
        hidden->SetActive(false);
    }
    Clicker* AddClicker(GameObject* go, const std::string& id)
    {
        auto* c = go->AddComponent<Clicker>();
        c->id = id;
        return c;
    }
    GameObject *canvas, *panel, *button, *hidden, *deep;
};

std::vector<std::string> Ids(const std::vector<IClickable*>& items)
{
    std::vector<std::string> out;
    for (auto* i : items)
        out.push_back(i->Id());
    return out;
}

} // namespace

TEST_F(GameObjectUtilitiesTest, GetPathJoinsTheNamesFromTheRoot)
{
    EXPECT_EQ(GameObjectExtensions::GetPath(canvas), "/Canvas");
    EXPECT_EQ(GameObjectExtensions::GetPath(button), "/Canvas/Panel/Button");
    EXPECT_EQ(GameObjectExtensions::GetPath(deep), "/Canvas/Panel/Hidden/Deep");
}

TEST_F(GameObjectUtilitiesTest, InterfaceLookupsFollowComponentAndHierarchyOrderAndSkipInactive)
{
    // Without a match the single lookup gives null and the plural one an empty list.
    EXPECT_EQ(GameObjectExtensions::GetInterface<IClickable>(panel), nullptr);
    EXPECT_TRUE(GameObjectExtensions::GetInterfaces<IClickable>(panel).empty());

    AddClicker(panel, "p1");
    panel->AddComponent<Plain>();
    AddClicker(panel, "p2");
    AddClicker(button, "b");
    // Sits below the inactive Hidden, so "d" must be missing from the results. Canvas gets its
    // clicker last but is listed first: the hierarchy decides the order, not the time of adding.
    AddClicker(deep, "d");
    AddClicker(canvas, "c");

    EXPECT_EQ(Ids(GameObjectExtensions::GetInterfaces<IClickable>(panel)), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(GameObjectExtensions::GetInterface<IClickable>(panel)->Id(), "p1");
    EXPECT_EQ(Ids(GameObjectExtensions::GetInterfacesInChildren<IClickable>(canvas)),
              (std::vector<std::string>{"c", "p1", "p2", "b"}));
    EXPECT_EQ(GameObjectExtensions::GetInterfaceInChildren<IClickable>(button)->Id(), "b");
    // The starting object is itself inactive, so its whole branch is skipped, including the
    // clicker on Deep.
    EXPECT_EQ(GameObjectExtensions::GetInterfaceInChildren<IClickable>(hidden), nullptr);
}

TEST(InterfaceTraitTest, OnlyAbstractNonObjectClassesCountAsInterfaces)
{
    // The interface operations refuse (at compile time) every type for which this is false.
    EXPECT_TRUE(Brantel::GameObjects::IsInterface<IClickable>);
    EXPECT_FALSE(Brantel::GameObjects::IsInterface<Clicker>);
    // Refused for deriving from an engine object although it has a pure virtual method; Clicker
    // fails because it is concrete.
    EXPECT_FALSE(Brantel::GameObjects::IsInterface<AbstractBehaviour>);
    EXPECT_FALSE(Brantel::GameObjects::IsInterface<Engine::Transform>);
    EXPECT_FALSE(Brantel::GameObjects::IsInterface<int>);
}

TEST_F(GameObjectUtilitiesTest, ChildNamedSearchIncludesSelfAndInactiveOnlyWhenAsked)
{
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(panel, "Panel", false), panel);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(canvas, "Button", false), button);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(canvas, "Deep", false), nullptr);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(canvas, "Deep", true), deep);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(canvas, "button", true), nullptr) << "case-sensitive";
    // The inactive rule holds for the starting object too, even when its name matches.
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(hidden, "Hidden", false), nullptr);

    // Depth first: the Button under Panel comes before a later sibling of Panel with that name.
    GameObject* laterButton = GameObject::Create("Button", canvas->transform());
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(canvas, "Button", false), button);
    (void)laterButton;
}

TEST_F(GameObjectUtilitiesTest, ChildComponentOnNamedObjectMatchesTheCarrierName)
{
    AddClicker(button, "b");
    Clicker* onDeep = AddClicker(deep, "d");
    EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Clicker>(canvas, "Button", false)->id, "b");
    EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Clicker>(canvas, "Deep", false), nullptr);
    EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Clicker>(canvas, "Deep", true), onDeep);
    // The name matches but the object carries no Plain, so the result is null and not some other
    // component.
    EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Plain>(canvas, "Button", true), nullptr);
    // The type asked for may also be an interface that the component implements.
    EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<IClickable>(canvas, "Button", false)->Id(), "b");
}

TEST_F(GameObjectUtilitiesTest, ParentNamedSearchWalksUpFromTheObjectItself)
{
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(button, "Button"), button);
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(deep, "Canvas"), canvas);
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(deep, "Button"), nullptr) << "siblings are not parents";
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(canvas, "Panel"), nullptr);
}

TEST_F(GameObjectUtilitiesTest, ExtensionDestroyChildrenEmptiesTheObjectAtOnce)
{
    // Handles on the whole branch, since the raw fixture pointers dangle once the frame has ended.
    Ref<GameObject> b(button), h(hidden), d(deep);
    GameObjectExtensions::DestroyChildren(panel);
    // The children are detached right away, so new ones can be added in the same frame without
    // mixing with the old.
    EXPECT_EQ(panel->transform()->childCount(), 0);
    EXPECT_TRUE(b) << "freed only at the end of the frame";
    Step();
    EXPECT_FALSE(b);
    EXPECT_FALSE(h);
    EXPECT_FALSE(d);
    // Canvas is the one root left.
    EXPECT_EQ(runtime().activeScene().rootCount(), 1) << "the detached children must not linger as roots";
}

TEST_F(GameObjectUtilitiesTest, HelperDestroyChildrenKeepsThemAttachedUntilTheFrameEnds)
{
    GameObject::Create("Third", panel->transform());
    Ref<GameObject> b(button);
    GameObjectHelper::DestroyChildren(panel->transform());
    // Button, Hidden and Third still count here. Code that reads childCount after this helper must
    // wait for the end of the frame, unlike with the extension of the same name.
    EXPECT_EQ(panel->transform()->childCount(), 3);
    Step();
    EXPECT_EQ(panel->transform()->childCount(), 0);
    EXPECT_FALSE(b);
}

TEST_F(GameObjectUtilitiesTest, SetLayerRecursiveReachesEveryDescendant)
{
    GameObjectHelper::SetLayerRecursive(panel, "UI");
    for (GameObject* g : {panel, button, hidden, deep})
        EXPECT_EQ(g->layer(), Engine::LayerMask::NameToLayer("UI")) << g->name();
    // The change goes downwards only, so the parent of the starting object keeps its layer.
    EXPECT_EQ(canvas->layer(), 0);

    GameObjectHelper::SetLayerRecursive(panel, "No Such Layer");
    // Layer 5 is the "UI" layer set above, still in place.
    EXPECT_EQ(deep->layer(), 5) << "an unknown layer name changes nothing";

    GameObjectHelper::SetLayerRecursive(canvas, 9);
    EXPECT_EQ(deep->layer(), 9);
}

TEST_F(GameObjectUtilitiesTest, SafeSetActiveAndRemovalPlacement)
{
    // A null object is tolerated and reported by the result, so callers need no check of their
    // own.
    EXPECT_FALSE(GameObjectHelper::SafeSetActive(nullptr, true));
    EXPECT_TRUE(GameObjectHelper::SafeSetActive(hidden, true));
    // Deep was never switched off itself, so turning on its parent is enough.
    EXPECT_TRUE(deep->activeInHierarchy());

    panel->transform()->SetPosition(Engine::Vector3(5, 5, 5));
    GameObjectHelper::DisableGameObjectForRemoval(button);
    // The target is a world position: with the panel at (5, 5, 5) the button still lands at (0,
    // -20, 0), not offset by its parent.
    EXPECT_EQ(button->transform()->position(), Engine::Vector3(0, -20, 0));
}
