#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/TypeRegistry.h"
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
using Brantel::GameStructure::GameItems::ObjectModel::Counter;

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

    // A new runtime starts without one; the old instance went with the old runtime.
    RestartRuntime();
    GameConfiguration* next = GameConfiguration::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->PlayerCounterConfiguration.size(), 4u);
}

class GameConfigurationFile : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameConfiguration::RegisterType(Engine::TypeRegistry::Current());
    }

    // Reads a configuration asset document through the registry, as the asset loader does.
    std::unique_ptr<GameConfiguration> Read(const std::string& file, const std::string& text)
    {
        const Engine::Json document = Engine::Json::parse(text);
        const Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
        std::unique_ptr<Engine::Object> object = registry.Create(document.at("type").get<std::string>());
        auto* configuration = dynamic_cast<GameConfiguration*>(object.get());
        if (!configuration)
            return nullptr;
        object.release();
        Engine::ReadContext ctx(file, registry);
        Engine::ReadContext::Scope fields(ctx, "fields");
        Engine::ObjectFields::Read(*configuration, *registry.Find<GameConfiguration>(), document.at("fields"), ctx);
        return std::unique_ptr<GameConfiguration>(configuration);
    }
};

TEST_F(GameConfigurationFile, DesignerListsReplaceTheBuiltInOnesAndTheOthersStay)
{
    const std::string path = Testing::FixturePath("items/GameConfiguration.asset.json");
    std::unique_ptr<GameConfiguration> configuration = Read(path, Testing::ReadFile(path));
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();

    EXPECT_EQ(Describe(configuration->PlayerCounterConfiguration),
              (std::vector<std::string>{Int("Coins", 0, 1), Int("Score", 0, 1), Int("Lives", 5, 1),
                                        UnitFloat("Health", 1, 1),
                                        fmt::format("Gems Int int[0,999]=10 float[0,{}]=0 save=1 best=0", kMaxFloat)}));
    EXPECT_EQ(configuration->LevelCounterConfiguration.size(), 4u);
    EXPECT_EQ(Describe(configuration->LevelCounterConfiguration[2]), UnitFloat("Progress", 0, 0));
    EXPECT_EQ(Describe(configuration->WorldCounterConfiguration), (std::vector<std::string>{Int("Coins", 0, 0),
                                                                                            Int("Score", 0, 0)}));

    // The designer's counter behaves as configured.
    Counter gems(configuration->PlayerCounterConfiguration[4], "P0.", 4, nullptr);
    EXPECT_EQ(gems.IntAmount(), 10);
    gems.Increase(5000);
    EXPECT_EQ(gems.IntAmount(), 999);
    EXPECT_EQ(gems.Key(), "P0.CI.Gems");
}

TEST_F(GameConfigurationFile, ABadValueIsReportedWithItsPlaceAndTheRestApplies)
{
    std::unique_ptr<GameConfiguration> configuration =
        Read("GameConfiguration.asset.json", R"({"type": "GameConfiguration", "fields": {
            "WorldCounterConfiguration": [{"Name": "Stars", "IntMaximum": "lots", "IntDefault": 1},
                                          {"Name": "Gold", "Save": "Sometimes"}]}})");
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error,
                                    "GameConfiguration.asset.json: /fields/WorldCounterConfiguration/0/IntMaximum"),
              1)
        << log().Dump();
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "/fields/WorldCounterConfiguration/1/Save"), 1)
        << log().Dump();
    ASSERT_EQ(configuration->WorldCounterConfiguration.size(), 2u);
    EXPECT_EQ(configuration->WorldCounterConfiguration[0].IntMaximum, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(configuration->WorldCounterConfiguration[0].IntDefault, 1);
    EXPECT_EQ(configuration->WorldCounterConfiguration[1].Save, SaveType::None);
}

} // namespace
