/*
 * Checks how counter configurations get their values: from the defaults of a freshly constructed
 * object, from a JSON asset, or from both when an asset sets only some lists. Describe turns an
 * entry into one line of text, and Int and UnitFloat build the expected lines in the same layout.
 * The asset tests write files below a temporary root, point Resources at it and then read
 * GameConfiguration::Instance(). That order matters because the first call fixes the instance
 * until a reload finds an asset.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Assets/Resources.h"
#include "support/BrantelTest.h"

#include <fmt/format.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <utility>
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
    // A type other than Int prints as "Float", and the two save settings print as numbers, where 1
    // is SaveType::Always.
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

// Formatted with the same "{}" as in Describe, so the same float gives the same text on both sides
// of a comparison.
const std::string kMaxFloat = fmt::format("{}", std::numeric_limits<float>::max());

// Expected text of an integer counter that keeps the default ranges. Int("Lives", 3, 1) gives
// "Lives Int int[0,2147483647]=3", then the untouched float part, then "save=1 best=1". Counters
// with another range or best setting need their line written out, as Gems does further down.
std::string Int(const char* name, int32_t def, int save)
{
    return fmt::format("{} Int int[0,2147483647]={} float[0,{}]=0 save={} best=1", name, def, kMaxFloat, save);
}

// Expected text of a float counter limited to 0 to 1. The fixed "float[0,1]" relies on fmt
// printing whole floats without a decimal point.
std::string UnitFloat(const char* name, float def, int save)
{
    return fmt::format("{} Float int[0,2147483647]=0 float[0,1]={} save={} best=1", name, def, save);
}

TEST(CounterConfigurationDefaults, MatchTheDocumentedValues)
{
    const CounterConfiguration c;
    EXPECT_EQ(Describe(c), Int("", 0, 0));
    // The numbers themselves are pinned because assets may store them, as in "Save": 1, and
    // because Describe prints the save settings as integers.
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
    // The player list is the one whose counters are saved by default. Its 3 lives serve the lookup
    // tests below as the sign that no asset was used.
    EXPECT_EQ(Describe(configuration.PlayerCounterConfiguration),
              (std::vector<std::string>{Int("Coins", 0, 1), Int("Score", 0, 1), Int("Lives", 3, 1),
                                        UnitFloat("Health", 1, 1)}));
}

TEST(GameConfigurationLists, AreChosenByKindAndNoneOutsideTheKinds)
{
    const GameConfiguration configuration;
    // Addresses are compared, not contents: the call has to return the object's own list. Several
    // lists have equal entries, so comparing contents could not tell Character from World.
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::Character),
              &configuration.CharacterCounterConfiguration);
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::Level), &configuration.LevelCounterConfiguration);
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::Player), &configuration.PlayerCounterConfiguration);
    EXPECT_EQ(configuration.GetCounterConfiguration(GameItemType::World), &configuration.WorldCounterConfiguration);
    // A value that names no kind gives null instead of some fallback list, so a caller with an
    // unchecked kind has to test the result. The streamed number shows which value failed.
    for (int32_t outside : {-1, 4, 7})
        EXPECT_EQ(configuration.GetCounterConfiguration(static_cast<GameItemType>(outside)), nullptr) << outside;
}

class GameConfigurationInstance : public Testing::EngineTest {};

TEST_F(GameConfigurationInstance, WithoutAnAssetIsTheBuiltInDefaultsAndStaysTheSame)
{
    GameConfiguration* first = GameConfiguration::Instance();
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerCounterConfiguration.size(), 4u);
    EXPECT_EQ(GameConfiguration::Instance(), first);

    GameConfiguration::ReloadSingletonGameConfiguration();
    EXPECT_EQ(GameConfiguration::Instance(), first) << "a reload that finds nothing keeps the instance";

    // A new runtime starts without one; the old instance went with the old runtime.
    RestartRuntime();
    // Not compared with `first`, which is dangling by now; the new object could even land at the
    // same address.
    GameConfiguration* next = GameConfiguration::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->PlayerCounterConfiguration.size(), 4u);
}

// Gives each asset a different number of lives and reads that number back from the instance, which
// shows where the configuration came from.
class GameConfigurationResources : public Testing::BrantelTest {
protected:
    // A configuration asset whose player lives start at `lives`, so each file can be told apart.
    static void WriteConfiguration(const std::string& root, const std::string& path, int32_t lives)
    {
        // The path may contain a folder: "Easy/GameConfiguration" becomes
        // Easy/GameConfiguration.asset.json below the root, so the folder has to exist before the
        // file is written.
        std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
        // Doubled braces are fmt's escape for literal JSON braces; the single pair after
        // IntDefault takes `lives`. The player list in the file holds just the Lives entry.
        Testing::WriteFile(root + "/" + path + ".asset.json",
                           fmt::format(R"({{"type": "Brantel.GameStructure.Game.ObjectModel.GameConfiguration",
                                          "fields": {{"PlayerCounterConfiguration": [
                                            {{"Name": "Lives", "IntDefault": {}, "Save": 1}}]}}}})",
                                       lives));
    }

    // Gives -1 when the list has no Lives entry. No case expects that number, so a missing entry
    // fails the comparison. The pointer must not be null.
    static int32_t LivesDefault(const GameConfiguration* configuration)
    {
        for (const CounterConfiguration& entry : configuration->PlayerCounterConfiguration)
            if (entry.Name == "Lives")
                return entry.IntDefault;
        return -1;
    }

    // The identifier base names the folder of the variant: with "Easy" the lookup begins at
    // Easy/GameConfiguration.
    void MakeGameManager(const std::string& identifierBase)
    {
        StartGame([&identifierBase](Brantel::GameStructure::GameManager& gm) { gm.IdentifierBase = identifierBase; });
    }
};

// One lookup scenario: the files that exist, the identifier base if there is a game manager, and
// the lives that reveal which source won.
struct LookupCase {
    const char* name;
    std::optional<std::string> identifierBase; // none: no game manager
    // Asset path without root or extension, paired with the lives written into that file.
    std::vector<std::pair<std::string, int32_t>> files;
    int32_t expectedLives;
    // Lets GoogleTest print the case by name instead of dumping its bytes.
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class GameConfigurationLookup : public GameConfigurationResources, public ::testing::WithParamInterface<LookupCase> {};

// Files, roots and the optional game manager all have to be in place before Instance() is called,
// because that first call does the lookup and keeps its result.
TEST_P(GameConfigurationLookup, TriesTheVariantThePlainNameAndDefaultThenTheBuiltInLists)
{
    const LookupCase& c = GetParam();
    Testing::TempDir root;
    for (const auto& [path, lives] : c.files)
        WriteConfiguration(root.path(), path, lives);
    Engine::Resources::SetRoots({root.path()});
    if (c.identifierBase)
        MakeGameManager(*c.identifierBase);

    EXPECT_EQ(LivesDefault(GameConfiguration::Instance()), c.expectedLives);
    // Names tried without success on the way are a normal outcome and must not be logged as
    // errors.
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

// The values 1, 2 and 4 differ from each other and from the built-in 3, so each result points to
// exactly one source.
const std::vector<std::pair<std::string, int32_t>> kAllThree = {
    {"Easy/GameConfiguration", 1}, {"GameConfiguration", 2}, {"Default/GameConfiguration", 4}};

// Files drop out from case to case to expose the next step of the lookup. With base "Hard" and
// only the Easy variant present, none of the tried names exists, so the result is the built-in 3.
// GoogleTest needs the case names to be unique and free of spaces and punctuation, since they
// become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameConfigurationLookup,
    ::testing::Values(LookupCase{"VariantFirst", "Easy", kAllThree, 1},
                      LookupCase{
                          "ThenThePlainName", "Easy", {{"GameConfiguration", 2}, {"Default/GameConfiguration", 4}}, 2},
                      LookupCase{"ThenDefault", "Easy", {{"Default/GameConfiguration", 4}}, 4},
                      LookupCase{"WithoutAGameManagerThePlainName", std::nullopt, kAllThree, 2},
                      LookupCase{"AnotherBasesVariantIsNotUsed", "Hard", {{"Easy/GameConfiguration", 1}}, 3},
                      LookupCase{"NoAssetGivesTheBuiltInLists", std::nullopt, {}, 3}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GameConfigurationResources, ReloadReplacesTheInstanceOnlyWhenItFindsAnAsset)
{
    Testing::TempDir root;
    Testing::TempDir empty;
    // The root is still empty at this point, so the first instance comes from the built-in lists.
    Engine::Resources::SetRoots({root.path()});
    GameConfiguration* builtIn = GameConfiguration::Instance();
    EXPECT_EQ(LivesDefault(builtIn), 3);

    WriteConfiguration(root.path(), "GameConfiguration", 7);
    EXPECT_EQ(GameConfiguration::Instance(), builtIn) << "the held instance is kept until a reload";
    GameConfiguration::ReloadSingletonGameConfiguration();
    GameConfiguration* loaded = GameConfiguration::Instance();
    EXPECT_EQ(LivesDefault(loaded), 7);
    // Code may still hold the earlier pointer across a reload, so replacing the instance must not
    // destroy the old one.
    EXPECT_EQ(builtIn->PlayerCounterConfiguration.size(), 4u) << "the replaced instance is still alive";

    // Pointing at an empty root makes the asset disappear, so this reload finds nothing.
    Engine::Resources::SetRoots({empty.path()});
    GameConfiguration::ReloadSingletonGameConfiguration();
    EXPECT_EQ(GameConfiguration::Instance(), loaded) << "a failed reload keeps the earlier instance";
}

TEST_F(GameConfigurationResources, TheDesignersFileAddsACounter)
{
    Engine::Resources::SetRoots({Testing::FixturePath("items")});
    GameConfiguration* configuration = GameConfiguration::Instance();
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();

    // The fixture's player list raises Lives to 5 and appends Gems, which has its own range and
    // does not save its best value.
    EXPECT_EQ(
        Describe(configuration->PlayerCounterConfiguration),
        (std::vector<std::string>{Int("Coins", 0, 1), Int("Score", 0, 1), Int("Lives", 5, 1), UnitFloat("Health", 1, 1),
                                  fmt::format("Gems Int int[0,999]=10 float[0,{}]=0 save=1 best=0", kMaxFloat)}));
    EXPECT_EQ(configuration->LevelCounterConfiguration.size(), 4u);
    EXPECT_EQ(Describe(configuration->LevelCounterConfiguration[2]), UnitFloat("Progress", 0, 0));
    EXPECT_EQ(Describe(configuration->WorldCounterConfiguration),
              (std::vector<std::string>{Int("Coins", 0, 0), Int("Score", 0, 0)}))
        << "lists the file leaves out keep their built-in entries";

    // Entry 4 is Gems, starting at 10. Adding 5000 would give 5010, which is held at the maximum
    // of 999. The key joins the prefix "P0.", the marker "CI." and the counter's name.
    Counter gems(configuration->PlayerCounterConfiguration[4], "P0.", 4, nullptr);
    EXPECT_EQ(gems.IntAmount(), 10);
    gems.Increase(5000);
    EXPECT_EQ(gems.IntAmount(), 999);
    EXPECT_EQ(gems.Key(), "P0.CI.Gems");
}

// A value of the wrong type costs only its own field: the field keeps its default, while its
// neighbours, the other entries and the other lists still load.
TEST_F(GameConfigurationResources, ABadValueIsReportedWithItsPlaceAndTheRestApplies)
{
    Testing::TempDir root;
    // The type is given here by its short name, which is accepted like the full one used in
    // WriteConfiguration.
    Testing::WriteFile(root.path() + "/GameConfiguration.asset.json",
                       R"({"type": "GameConfiguration", "fields": {
                           "WorldCounterConfiguration": [{"Name": "Stars", "IntMaximum": "lots", "IntDefault": 1},
                                                         {"Name": "Gold", "Save": "Sometimes"}]}})");
    Engine::Resources::SetRoots({root.path()});
    GameConfiguration* configuration = GameConfiguration::Instance();

    // The error gives the position as a path into the JSON, with list indexes counted from 0.
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "/fields/WorldCounterConfiguration/0/IntMaximum"), 1)
        << log().Dump();
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "/fields/WorldCounterConfiguration/1/Save"), 1)
        << log().Dump();
    // Both errors name the file, and the exact count rules out further errors about it.
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "GameConfiguration.asset.json"), 2) << log().Dump();
    // Stops the test on a wrong size, because the lines below index into the list.
    ASSERT_EQ(configuration->WorldCounterConfiguration.size(), 2u);
    EXPECT_EQ(configuration->WorldCounterConfiguration[0].IntMaximum, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(configuration->WorldCounterConfiguration[0].IntDefault, 1);
    EXPECT_EQ(configuration->WorldCounterConfiguration[1].Save, SaveType::None);
    EXPECT_EQ(configuration->PlayerCounterConfiguration.size(), 4u);
}

} // namespace
