/*
 * Covers two edge cases of the same helpers: searches made between an object's destruction and the
 * end of the frame, and ranges whose ends are reversed. A destroyed object counts as gone at once,
 * together with everything below it. Reversed ends are neither swapped nor rejected, and both
 * range types must agree on what follows from that.
 */
#include "Brantel/GameObjects/GameObjectExtensions.h"
#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameObjects/MinMax.h"
#include "Brantel/GameObjects/MinMaxf.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using Brantel::GameObjects::GameObjectExtensions;
using Brantel::GameObjects::GameObjectHelper;
using Brantel::GameObjects::MinMax;
using Brantel::GameObjects::MinMaxf;
using Engine::GameObject;

namespace {

class ITappable {
public:
    virtual ~ITappable() = default;
    virtual std::string Id() const = 0;
};

class Tapper : public Engine::MonoBehaviour, public ITappable {
public:
    std::string id;
    std::string Id() const override { return id; }
};

class SearchAndRangeRulesTest : public Testing::EngineTest {};

} // namespace

TEST_F(SearchAndRangeRulesTest, SearchesPassOverObjectsDestroyedThisFrame)
{
    // Root / { Button (destroyed this frame) / Label, Button }
    GameObject* root = GameObject::Create("Root");
    // Placed before the surviving Button, so a search that still saw it would return it first.
    GameObject* doomed = GameObject::Create("Button");
    doomed->transform()->SetParent(root->transform());
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(doomed->transform());
    GameObject* kept = GameObject::Create("Button");
    kept->transform()->SetParent(root->transform());
    doomed->AddComponent<Tapper>()->id = "doomed";
    label->AddComponent<Tapper>()->id = "label";
    kept->AddComponent<Tapper>()->id = "kept";
    // No step follows, so the object still exists while the searches below run.
    Engine::Object::Destroy(doomed);

    for (bool includeInactive : {false, true}) {
        EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Button", includeInactive), kept);
        // Label was not destroyed itself; it is passed over because its parent was.
        EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Label", includeInactive), nullptr);
        Tapper* tapper = GameObjectHelper::GetChildComponentOnNamedGameObject<Tapper>(root, "Button", includeInactive);
        ASSERT_NE(tapper, nullptr);
        EXPECT_EQ(tapper->id, "kept");
    }
    // The parent search starts inside the destroyed branch, and the only Button above it is the
    // destroyed one.
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(label, "Button"), nullptr);
    const std::vector<ITappable*> found = GameObjectExtensions::GetInterfacesInChildren<ITappable>(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Id(), "kept");

    Step(); // gone for good: the answers stay the same
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Button", true), kept);
}

TEST(RangeRulesTest, ReversedEndsAreTakenAsGivenByBothRanges)
{
    const MinMax ints{5, 3};
    const MinMaxf floats{5.0f, 3.0f};
    EXPECT_EQ(ints.Difference(), -2);
    EXPECT_FLOAT_EQ(floats.Difference(), -2.0f);
    for (int v : {2, 3, 4, 5, 6}) {
        // No value is both at least 5 and at most 3, so even the ends themselves are outside.
        EXPECT_FALSE(ints.IsWithinRange(v)) << v;
        EXPECT_FALSE(floats.IsWithinRange(static_cast<float>(v))) << v;
    }
    for (int i = 0; i < 50; ++i) {
        // A reversed range has nothing to draw from and yields its Min, here 5.
        EXPECT_EQ(ints.RandomValue(), 5.0f);
        EXPECT_EQ(floats.RandomValue(), 5.0f);
    }
    // Only the agreement of the two types is fixed here, not the answer itself.
    EXPECT_EQ(ints.Overlaps({0, 10}), floats.Overlaps({0.0f, 10.0f}));
    EXPECT_EQ(ints.Overlaps({4, 4}), floats.Overlaps({4.0f, 4.0f}));
}
