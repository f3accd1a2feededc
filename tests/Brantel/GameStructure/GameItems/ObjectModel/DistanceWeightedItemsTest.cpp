#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameItems/Components/DistanceWeight.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/DistanceWeightedItems.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <map>
#include <string>

using Brantel::GameStructure::GameItems::Components::DistanceWeight;
using Brantel::GameStructure::GameItems::ObjectModel::DistanceWeightedItems;
using Brantel::GameStructure::GameItems::ObjectModel::DistanceWeightValue;

namespace {

class DistanceWeightedItemsTest : public Testing::EngineTest {
protected:
    // A {0: 10} and B {0: 0, 100: 10}, as designers write them on two templates.
    void FromTemplates(DistanceWeightedItems<std::string>& items)
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("weighted")});
        for (const char* name : {"Prefabs/Rock", "Prefabs/Gap"}) {
            Engine::GameObject* prefab = Engine::Resources::Load<Engine::GameObject>(name);
            ASSERT_NE(prefab, nullptr) << name;
            EXPECT_TRUE(items.AddItem(prefab->name(), prefab->GetComponent<DistanceWeight>()->Weights));
        }
        items.PrepareForUse();
    }
};

} // namespace

TEST_F(DistanceWeightedItemsTest, AWeightCarriesForwardUntilTheItemDeclaresAnother)
{
    DistanceWeightedItems<std::string> items;
    FromTemplates(items);
    ASSERT_EQ(items.ItemCount(), 2);
    EXPECT_EQ(items.GetDistances(), (std::vector<int32_t>{0, 100}));
    EXPECT_EQ(items.GetDistanceTotalWeight(0), 10);
    EXPECT_EQ(items.GetDistanceTotalWeight(100), 20); // the rock's 10 carries forward
    EXPECT_EQ(items.GetDistanceTotalWeight(50), -1); // between two bands
    EXPECT_EQ(items.ToString(), "Distance: 0, Total: 10, Values:10, 0, \nDistance: 100, Total: 20, Values:10, 10, \n");

    struct Case {
        int32_t distance;
        int32_t target;
        const char* expected;
    };
    const Case cases[] = {
        {50, 0, "Rock"},  {50, 10, "Rock"}, // only the rock weighs anything before 100
        {-20, 7, "Rock"}, // below every band: the first band
        {150, 0, "Rock"}, {150, 10, "Rock"}, // the first non-zero item wins targets 0 up to its weight
        {150, 11, "Gap"}, {150, 20, "Gap"},  {100, 11, "Gap"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items.GetItemForTarget(c.distance, c.target), c.expected) << c.distance << "/" << c.target;
}

TEST_F(DistanceWeightedItemsTest, DrawsFollowTheWeightsOfTheBand)
{
    DistanceWeightedItems<std::string> items;
    FromTemplates(items);
    Engine::Random::InitState(1234);
    std::map<std::string, int> counts;
    constexpr int kDraws = 21000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[*items.GetItemForDistance(150)];
    // Rock wins (10 + 1) / 21 of the draws, Gap 10 / 21: expected 11000 and 10000. The standard
    // deviation of either count is about 72, so 400 either side is over five of them.
    EXPECT_NEAR(counts["Rock"], 11000, 400);
    EXPECT_NEAR(counts["Gap"], 10000, 400);

    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(*items.GetItemForDistance(99), "Rock");
}

TEST_F(DistanceWeightedItemsTest, EmptyListsUnpreparedLookupsAndWeightlessBands)
{
    DistanceWeightedItems<int> items;
    EXPECT_FALSE(items.AddItem(1, {}));
    EXPECT_EQ(items.ItemCount(), 0);
    EXPECT_EQ(items.GetItemForDistance(0), std::nullopt); // nothing added

    ASSERT_TRUE(items.AddItem(7, {DistanceWeightValue{0, 0}}));
    ASSERT_TRUE(items.AddItem(8, {DistanceWeightValue{0, 0}}));
    EXPECT_EQ(items.GetItemForDistance(0), std::nullopt); // not prepared
    items.PrepareForUse();
    EXPECT_EQ(items.GetDistanceTotalWeight(0), 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(items.GetItemForDistance(0), 7); // all weigh 0: the first item
}
