#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

#include "support/EngineTest.h"

#include <fmt/format.h>

#include <limits>
#include <string>
#include <vector>

using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using CounterTypeEnum = CounterConfiguration::CounterTypeEnum;
using SaveType = CounterConfiguration::SaveType;
using GameItemType = GameConfiguration::GameItemType;

namespace {

// Every field of an entry on one line, so a whole list compares at once.
std::string Describe(const CounterConfiguration& c)
{
    return fmt::format("{} {} int[{},{}]={} float[{},{}]={} save={} best={}", c.Name,
                       c.CounterType == CounterTypeEnum::Int ? "Int" : "Float", c.IntMinimum, c.IntMaximum,
                       c.IntDefault, c.FloatMinimum, c.FloatMaximum, c.FloatDefault, static_cast<int>(c.Save),
                       static_cast<int>(c.SaveBest));
}

std::vector<std::string> Describe(const std::vector<CounterConfiguration>& list)
{
    std::vector<std::string> out;
    for (const CounterConfiguration& c : list)
        out.push_back(Describe(c));
    return out;
}

const std::string kMaxFloat = fmt::format("{}", std::numeric_limits<float>::max());

std::string Int(const char* name, int32_t def, int save)
{
    return fmt::format("{} Int int[0,2147483647]={} float[0,{}]=0 save={} best=1", name, def, kMaxFloat, save);
}

std::string UnitFloat(const char* name, float def, int save)
{
    return fmt::format("{} Float int[0,2147483647]=0 float[0,1]={} save={} best=1", name, def, save);
}

TEST(CounterConfigurationDefaults, MatchTheDocumentedValues)
{
    const CounterConfiguration c;
    EXPECT_EQ(Describe(c), Int("", 0, 0));
    EXPECT_EQ(static_cast<int>(CounterTypeEnum::Float), 1);
    EXPECT_EQ(static_cast<int>(SaveType::Always), 1);
}

TEST(GameConfigurationDefaults, ListEachKindsCountersInOrder)
{
    const GameConfiguration configuration;
    const std::vector<std::string> coinsAndScore = {Int("Coins", 0, 0), Int("Score", 0, 0)};
    EXPECT_EQ(Describe(configuration.DefaultGameItemCounterConfiguration), coinsAndScore);
    EXPECT_EQ(Describe(configuration.CharacterCounterConfiguration), coinsAndScore);
    EXPECT_EQ(Describe(configuration.WorldCounterConfiguration), coinsAndScore);
    EXPECT_EQ(Describe(configuration.LevelCounterConfiguration),
              (std::vector<std::string>{Int("Coins", 0, 0), Int("Score", 0, 0), UnitFloat("Progress", 0, 0)}));
    EXPECT_EQ(Describe(configuration.PlayerCounterConfiguration),
              (std::vector<std::string>{Int("Coins", 0, 1), Int("Score", 0, 1), Int("Lives", 3, 1),
                                        UnitFloat("Health", 1, 1)}));
}

TEST(GameConfigurationLists, AreChosenByKindAndNoneOutsideTheKinds)
{
    const GameConfiguration configuration;
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::Character),
              &configuration.CharacterCounterConfiguration);
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::Level), &configuration.LevelCounterConfiguration);
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::Player), &configuration.PlayerCounterConfiguration);
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::World), &configuration.WorldCounterConfiguration);
    for (int32_t outside : {-1, 4, 7})
        EXPECT_EQ(configuration.GetCounterConfiguration(static_cast<GameItemType>(outside)), nullptr) << outside;
}

class GameConfigurationInstance : public Testing::EngineTest {};

TEST_F(GameConfigurationInstance, WithoutAnAssetIsTheBuiltInDefaultsAndStaysTheSame)
{
    GameConfiguration* first = GameConfiguration::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerCounterConfiguration.size(), 4u);
    EXPECT_EQ(GameConfiguration::Instance(), first);

    GameConfiguration::ReloadSingletonGameConfiguration();
    EXPECT_EQ(GameConfiguration::Instance(), first) << "a reload that finds nothing keeps the instance";
}

} // namespace
