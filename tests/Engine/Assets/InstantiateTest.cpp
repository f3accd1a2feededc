/*
 * Checks what Instantiate copies and where the copy's references lead. The rule running through
 * the tests is that a reference to something inside the copied tree moves to its counterpart in
 * the copy, while one pointing outside stays as it is. The same is tested for components, event
 * targets, placeholders and assets. Other tests cover the wake-up order, placing under a parent
 * and the refusal of a null source.
 */
#include "AssetTest.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/PlaceholderComponent.h"
#include "Engine/Assets/SceneWriter.h"
#include "Engine/Core/Scene.h"

#include <gtest/gtest.h>

namespace AssetTests {
namespace {

using namespace Engine;

// Adds nothing to the shared fixture, but gives these tests their own suite name.
class InstantiateTest : public AssetTest {};

TEST_F(InstantiateTest, DeepCopyRemapsReferencesInsideTheTreeOnly)
{
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    grandchild->SetActive(false);
    child->SetTag("Child");
    child->SetLayer(4);
    Sample* rootSample = root->AddComponent<Sample>();
    Sample* childSample = child->AddComponent<Sample>();
    rootSample->_target = grandchild;
    rootSample->_partner = childSample;
    // One point lies inside the tree and one outside, so a single list shows both halves of the
    // rule.
    rootSample->_points = {child->transform(), outside->transform()};
    rootSample->_values = {4, 5};
    rootSample->_onFire.AddCall({Ref<Object>(childSample), "AssetTests.Sample", "Ping", int32_t{3}});
    childSample->_target = outside;
    // Root and child refer to each other, so whichever component is copied first has a reference
    // to one that doesn't exist yet. Remapping has to cope with that order.
    childSample->_partner = rootSample;
    childSample->SetEnabled(false);

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    // Only the top object gets the "(Clone)" suffix. The child below keeps its plain name.
    EXPECT_EQ(copy->name(), "Root(Clone)");
    ASSERT_EQ(copy->children().size(), 1u);
    GameObject* copyChild = copy->children()[0].get();
    ASSERT_EQ(copyChild->children().size(), 1u);
    GameObject* copyGrandchild = copyChild->children()[0].get();
    EXPECT_EQ(copyChild->name(), "Child");
    EXPECT_EQ(copyChild->tag(), "Child");
    EXPECT_EQ(copyChild->layer(), 4);
    EXPECT_FALSE(copyGrandchild->activeSelf());

    Sample* a = copy->GetComponent<Sample>();
    Sample* b = copyChild->GetComponent<Sample>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, rootSample);
    EXPECT_EQ(a->_target.get(), copyGrandchild);
    EXPECT_EQ(a->_partner.get(), b);
    ASSERT_EQ(a->_points.size(), 2u);
    EXPECT_EQ(a->_points[0].get(), copyChild->transform());
    EXPECT_EQ(a->_points[1].get(), outside->transform()); // outside the tree: unchanged
    EXPECT_EQ(a->_values, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(b->_target.get(), outside);
    EXPECT_EQ(b->_partner.get(), a);
    EXPECT_FALSE(b->enabled());
    ASSERT_EQ(a->_onFire.calls().size(), 1u);
    // Event targets are remapped like ordinary fields. Otherwise the copy's event would call Ping
    // on the original child.
    EXPECT_EQ(a->_onFire.calls()[0].target.get(), b);

    // The original is untouched.
    EXPECT_EQ(rootSample->_target.get(), grandchild);
    // Guards against remapping that writes through to call data shared with the source.
    EXPECT_EQ(rootSample->_onFire.calls()[0].target.get(), childSample);
}

TEST_F(InstantiateTest, CopyAwakensAsABatchWithReferencesAlreadyRemapped)
{
    GameObject* coin = Resources::Load<GameObject>("Prefabs/Coin");
    ASSERT_NE(coin, nullptr);
    // Drops anything recorded while the prefab was loaded, so the list holds only what the copy
    // does.
    CallLog().clear();
    GameObject* copy = Instantiate(coin);
    ASSERT_NE(copy, nullptr);
    // Awake sees its _target pointing at the copy's own child, not at the template's.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Awake:Coin(Clone):Sparkle", "OnEnable:Coin(Clone)"}));
    // Children keep their names when copied, so the name in the log can't tell the two trees
    // apart. Comparing pointers does.
    EXPECT_EQ(copy->GetComponent<Sample>()->_target.get(), copy->children()[0].get());
    // The config is an asset outside the tree, so both objects share it and it is not duplicated.
    EXPECT_EQ(copy->GetComponent<Sample>()->_config.get(), coin->GetComponent<Sample>()->_config.get());
    EXPECT_EQ(copy->scene(), &runtime().activeScene());
    // Instantiate runs Awake and OnEnable at once, and after this step the component must count as
    // started.
    Step();
    EXPECT_TRUE(copy->GetComponent<Sample>()->started());
}

TEST_F(InstantiateTest, ParentAndWorldPositionStays)
{
    GameObject* original = GameObject::Create("Original");
    original->transform()->SetLocalPosition({1, 0, 0});
    original->transform()->SetLocalScale({2, 2, 2});
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});

    GameObject* local = Instantiate(original, parent->transform(), false);
    EXPECT_EQ(local->parentObject(), parent);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 0, 0));
    // With false the local values are kept, so the parent's position and scale act on them: 10 + 2
    // * 1 = 12.
    EXPECT_EQ(local->transform()->position(), Vector3(12, 0, 0));

    GameObject* world = Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->parentObject(), parent);
    // With true the world position is kept instead, which needs a local x of (1 - 10) / 2 = -4.5.
    EXPECT_EQ(world->transform()->position(), Vector3(1, 0, 0));
    // Both scales are 2, so keeping the world size means a local scale of 1. Left at 2 it would
    // come out as 4.
    EXPECT_EQ(world->transform()->lossyScale(), Vector3(2, 2, 2));

    const Quaternion turn = EulerToQuaternion({0, 90, 0});
    GameObject* placed = Instantiate(original, Vector3(0, 5, 0), turn);
    EXPECT_EQ(placed->parentObject(), nullptr);
    // The given position replaces the original's own (1, 0, 0) and is not added to it.
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));
    EXPECT_TRUE(Mathf::Approximately(placed->transform()->eulerAngles().y, 90.0f));
}

TEST_F(InstantiateTest, ComponentCopyAnswersTheCopiedComponent)
{
    GameObject* go = GameObject::Create("Holder");
    go->AddComponent<Sample>()->_count = 3;
    // Two components of the same type, so finding the right one in the copy takes more than a
    // search by type, which could return the first.
    Sample* second = go->AddComponent<Sample>();
    second->_count = 9;
    Sample* copy = Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->_count, 9);
    // Copying a component copies its whole object, and the result is the matching component on it.
    EXPECT_EQ(copy->gameObject()->name(), "Holder(Clone)");
}

TEST_F(InstantiateTest, PlaceholdersAreCopiedAndFollowTheirReferences)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Golden"));
    GameObject* player = runtime().activeScene().GetRootGameObjects()[0];
    GameObject* copy = Instantiate(player);
    ASSERT_NE(copy, nullptr);
    GameObject* copyTarget = copy->children()[0].get();
    auto* widget = copyTarget->GetComponent<PlaceholderComponent>();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->trackedRefs().size(), 1u);
    // The placeholder's reference pointed at its own object in the scene, so in the copy it must
    // point at the copied object.
    EXPECT_EQ(widget->trackedRefs()[0].target.get(), copyTarget);
    const Json saved = SceneWriter::PrefabToJson(*copy, "copy");
    // The saved JSON has to agree with the tracked reference: _link names id 2, which the next
    // check shows is the id written for this same child.
    EXPECT_EQ(saved["root"]["children"][0]["components"][1]["fields"]["_link"], Json({{"ref", 2}}));
    EXPECT_EQ(saved["root"]["children"][0]["id"], 2);
}

TEST_F(InstantiateTest, AssetCopyIsIndependentAndOwnedByTheRuntime)
{
    Config* fast = Resources::Load<Config>("Configs/Fast");
    ASSERT_NE(fast, nullptr);
    fast->_next = fast; // a reference to itself follows the copy
    Config* copy = Instantiate(fast);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, fast);
    EXPECT_EQ(copy->name(), "Fast(Clone)");
    EXPECT_TRUE(Mathf::Approximately(copy->_speed, 4.0f));
    ASSERT_EQ(copy->_ranges.size(), 2u);
    EXPECT_EQ(copy->_ranges[1].Max, 30);
    // The asset itself counts as inside what is copied, so the self-reference leads to the copy
    // and not back to Fast.
    EXPECT_EQ(copy->_next.get(), copy);
    copy->_speed = 9;
    EXPECT_TRUE(Mathf::Approximately(fast->_speed, 4.0f));
    // The copy has no place in the resources folder, so no path is reported for it, while the
    // source keeps its own.
    EXPECT_EQ(Resources::PathOf(copy), std::nullopt);
    EXPECT_EQ(Resources::PathOf(fast), std::optional<std::string>("Configs/Fast"));
}

TEST_F(InstantiateTest, NoneIsRefused)
{
    // The cast gives the null pointer a type and so picks the object form. The second call picks
    // the asset form, which has its own message.
    EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "Instantiate: the object to copy is none"), 1);
    EXPECT_EQ(Instantiate(static_cast<const ScriptableObject*>(nullptr)), nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "Instantiate: the asset to copy is none"), 1);
}

} // namespace
} // namespace AssetTests
