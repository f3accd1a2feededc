/*
 * Checks how a level gets its picture, extension, JSON data and designer fields from resource
 * files, and how it then picks templates and sprites by type, name and language. The fixture
 * points the resource roots at the gameitems folder and registers a test extension type once the
 * runtime is up. Tests then either build a level in code through MakeLevel or load the designer's
 * asset through LoadDesignedLevel, and both ways share one lazily made player. Some tests swap the
 * roots for an empty temporary folder, so that they control exactly which files exist at each
 * lookup. Failed lookups are judged by null results and by the errors counted in the log.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemExtension.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/BrantelTest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::GameItems::ObjectModel::GameItemExtension;
using Brantel::GameStructure::GameItems::ObjectModel::LocalisablePrefabType;
using Brantel::GameStructure::GameItems::ObjectModel::LocalisableSpriteType;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Brantel::Preferences::PreferencesFactory;

namespace {

// A game's own extension type, as games derive them.
class LevelTheme : public GameItemExtension {
public:
    // Filled from the asset by the reflected name "Colour", so the string in RegisterType has to
    // match the one in the asset file.
    std::string Colour;
    static void RegisterType(Engine::TypeRegistry& registry)
    {
        // Names the base type as well, which ties the class into the registry as a
        // GameItemExtension and not as an unrelated type.
        registry.Class<LevelTheme, GameItemExtension>("Tests.LevelTheme").Field("Colour", &LevelTheme::Colour);
    }
};
// Stays unregistered on purpose of the test: it only serves as a type that the loaded extension is
// not, so that asking for it has to give null.
class OtherExtension : public GameItemExtension {};

// Counts the parse hooks and keeps what they were given.
class ParsingLevel : public Level {
public:
    // Both counters start at zero and only go up, so a test can tell "parsed again" from "still
    // holding the earlier result".
    int parsedData = 0;
    int parsedGameData = 0;
    std::string lastTitle;
    void ParseJsonData(const Engine::Json& jsonData) override
    {
        // Counts before reading the title, so parsedData tells how often the hook ran whatever the
        // object contains.
        ++parsedData;
        lastTitle = jsonData.value("Title", "");
    }
    void ParseJsonGameData(const Engine::Json&) override { ++parsedGameData; }
};

// Tests use the raw pointers that the helpers return and never delete them.
class GameItemResources : public Testing::BrantelTest {
protected:
    GameItemResources() : BrantelTest({Testing::FixturePath("gameitems")}) {}

    void OnRuntimeCreated() override
    {
        // The base set-up runs first, because the next line needs a current type registry to
        // register into.
        BrantelTest::OnRuntimeCreated();
        LevelTheme::RegisterType(Engine::TypeRegistry::Current());
    }

    // T is deduced from the second argument, so passing a ParsingLevel gives a ParsingLevel back
    // and its counters can be read without a cast. With no second argument a plain Level is
    // created.
    template <class T = Level>
    T* MakeLevel(int32_t number, T* level = nullptr)
    {
        if (!level)
            level = Engine::ScriptableObject::CreateInstance<T>();
        // The messenger argument is null, so these levels report no changes. The number matters
        // most here: it selects the files, as number 1 leads to Level/Level_1.
        level->Initialise(GameConfiguration::Instance(), Player0(), nullptr, number, std::nullopt, std::nullopt,
                          nullptr, 0);
        return level;
    }

    Player* Player0()
    {
        // Created on first use and kept, so levels made in the same test belong to the same
        // player. Initialising it here and not in the constructor means that the configuration is
        // asked for only when a test needs it.
        if (!player) {
            player = Engine::ScriptableObject::CreateInstance<Player>();
            player->Initialise(GameConfiguration::Instance(), nullptr, nullptr, 0, std::nullopt, std::nullopt, nullptr,
                               0);
        }
        return player;
    }

    /// The designer's level asset, loaded and initialised as a manager would.
    Level* LoadDesignedLevel()
    {
        // The path is written with a backslash, while the paths that the tests read back from
        // PathOf use forward slashes, so the load has to cope with either separator.
        Level* level = Engine::Resources::Load<Level>("Level\\Level_5");
        if (!level)
            return nullptr;
        // An asset arrives with its designer fields but without the values that Initialise would
        // be given. The number is set first, so it is in place when the rest of the initialisation
        // runs.
        level->SetNumber(5);
        level->InitialiseNonScriptableObjectValues(GameConfiguration::Instance(), Player0(), nullptr);
        return level;
    }

    // Null until Player0 is first called; go through that method and not through the field.
    Player* player = nullptr;
};

// Default sprite and extension ---------------------------------------------------------------

TEST_F(GameItemResources, TheSpriteIsFoundByKindAndNumberAndLookedUpOnlyOnce)
{
    Level* withSprite = MakeLevel(1);
    Engine::Sprite* sprite = withSprite->Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Engine::Resources::PathOf(sprite), "Level/Level_1");

    // From here on the root is an empty folder, so the level numbered 2 cannot find a picture
    // until the test puts one there.
    Testing::TempDir root;
    Engine::Resources::SetRoots({root.path()});
    Level* without = MakeLevel(2);
    // This first call has to come before the file is copied: it is the failed lookup whose result
    // the level must remember.
    EXPECT_EQ(without->Sprite(), nullptr);
    std::filesystem::create_directories(root.path() + "/Level");
    std::filesystem::copy_file(Testing::FixturePath("gameitems/Level/Level_1.png"), root.path() + "/Level/Level_2.png");
    EXPECT_EQ(without->Sprite(), nullptr) << "a failed lookup is not repeated";
    EXPECT_NE(MakeLevel(2)->Sprite(), nullptr) << "a new item looks again";

    // Setting a sprite by hand replaces the remembered failure, so a missing file does not block a
    // later assignment.
    without->SetSprite(sprite);
    EXPECT_EQ(without->Sprite(), sprite);
}

TEST_F(GameItemResources, AnExtensionIsLoadedByNameAndAskedForByType)
{
    Level* level = MakeLevel(1);
    EXPECT_EQ(level->GameItemExtensionData(), nullptr) << "nothing is loaded before it is asked for";
    // The extension is looked up only by this explicit call; Initialise in MakeLevel has not
    // touched it, as the null above shows.
    level->LoadGameItemExtension();
    ASSERT_NE(level->GetExtension<LevelTheme>(), nullptr);
    EXPECT_EQ(level->GetExtension<LevelTheme>()->Colour, "Blue");
    // The level does hold an extension at this point, so null here means that the type did not
    // match and not that nothing was loaded.
    EXPECT_EQ(level->GetExtension<OtherExtension>(), nullptr);

    level->ClearGameItemExtension();
    EXPECT_EQ(level->GameItemExtensionData(), nullptr);
    // A level with no extension file is a normal case: the result is null and the error count
    // below stays at zero.
    Level* without = MakeLevel(2);
    without->LoadGameItemExtension();
    EXPECT_EQ(without->GameItemExtensionData(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

// Data files -------------------------------------------------------------------------------

TEST_F(GameItemResources, DataFilesAreParsedOnceAndTheHookRunsOnEveryLoad)
{
    // The counter goes 1 after the first LoadJsonData, 2 after the second, and stays 2 after
    // LoadData, because LoadData only fetches what is not yet held.
    auto* level = MakeLevel(1, Engine::ScriptableObject::CreateInstance<ParsingLevel>());
    level->LoadJsonData();
    ASSERT_TRUE(level->JsonData().has_value());
    EXPECT_EQ((*level->JsonData())["Gems"], 3);
    EXPECT_EQ(level->lastTitle, "Meadow");
    level->LoadJsonData();
    EXPECT_EQ(level->parsedData, 2) << "a second load parses the held object again";

    // Bound by reference to what the call returns. It is read at once, before the later LoadData
    // call.
    const std::optional<Engine::Json>& gameData = level->LoadJsonGameData();
    ASSERT_TRUE(gameData.has_value());
    EXPECT_EQ((*gameData)["Par"], 40);
    EXPECT_EQ(level->parsedGameData, 1);

    // At this moment the data and game data are held but no extension is, so one call shows both
    // behaviours: leaving alone and loading.
    level->LoadData();
    EXPECT_EQ(level->parsedData, 2) << "LoadData leaves held data alone";
    EXPECT_NE(level->GetExtension<LevelTheme>(), nullptr) << "but loads the missing extension";
    EXPECT_FALSE(level->JsonConfigurationData.has_value());
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(GameItemResources, AHeldFileIsNotReadAgainUntilCleared)
{
    Testing::TempDir root;
    Engine::Resources::SetRoots({root.path()});
    auto* level = MakeLevel(2, Engine::ScriptableObject::CreateInstance<ParsingLevel>());
    // Game data has a file name of its own, with "GameData" between the kind and the number, so
    // level 2 reads Level_GameData_2.json.
    const std::string file = root.path() + "/Level/Level_GameData_2.json";

    // Unlike the sprite lookup, a failed read here is not remembered, and the hook does not run
    // without data.
    EXPECT_FALSE(level->LoadJsonGameData().has_value());
    EXPECT_EQ(level->parsedGameData, 0);
    std::filesystem::create_directories(root.path() + "/Level");
    Testing::WriteFile(file, R"({"Round": 1})");
    ASSERT_TRUE(level->LoadJsonGameData().has_value()) << "an absent file is looked up again";
    EXPECT_EQ((*level->JsonGameData())["Round"], 1);

    Testing::WriteFile(file, R"({"Round": 2})");
    // Empties the resource cache so that it cannot be what supplies the old text: the 1 read next
    // has to come from the level itself. It also lets the read after ClearJsonGameData see the new
    // file.
    Engine::Resources::ClearCache();
    EXPECT_EQ((*level->LoadJsonGameData())["Round"], 1) << "the held object is kept";
    level->ClearJsonGameData();
    EXPECT_FALSE(level->JsonGameData().has_value());
    EXPECT_EQ((*level->LoadJsonGameData())["Round"], 2);
    // Of the four loads, the absent file adds nothing, and the first read, the held object and the
    // read after clearing add one each, which makes 3.
    EXPECT_EQ(level->parsedGameData, 3);
}

// The level number picks the bad file, and the fragment is text that the logged error must contain
// for it.
struct BadDataCase {
    int32_t number;
    const char* fragment;
};

TEST_F(GameItemResources, AnEmptyOrMalformedOrNonObjectDataFileGivesNoneAndIsReportedWithItsName)
{
    const BadDataCase cases[] = {
        {2, "parse error"},
        {3, "not a JSON object but array"},
        {4, "parse error"},
    };
    for (const BadDataCase& c : cases) {
        // Cleared for each case, so the count of exactly one error below belongs to this file
        // alone.
        log().Clear();
        auto* level = MakeLevel(c.number, Engine::ScriptableObject::CreateInstance<ParsingLevel>());
        level->LoadJsonData();
        EXPECT_FALSE(level->JsonData().has_value()) << c.number;
        EXPECT_EQ(level->parsedData, 0) << c.number;
        const std::string file = "Level/Level_" + std::to_string(c.number);
        // With exactly one error in the log, the two searches that follow must both match that
        // same message. For number 2 it has to contain "Level/Level_2: the data of Level 2" as
        // well as "parse error".
        ASSERT_EQ(log().Count(Engine::LogType::Error), 1) << log().Dump();
        EXPECT_EQ(
            log().CountContaining(Engine::LogType::Error, file + ": the data of Level " + std::to_string(c.number)), 1)
            << log().Dump();
        EXPECT_EQ(log().CountContaining(Engine::LogType::Error, c.fragment), 1) << log().Dump();
    }
}

// The designer's asset -----------------------------------------------------------------------

TEST_F(GameItemResources, ALevelAssetLoadsEveryDesignerField)
{
    Level* level = LoadDesignedLevel();
    ASSERT_NE(level, nullptr) << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    // The unlock values are chosen to differ from the defaults checked on the fresh item below,
    // such as 25 against 0. A field that failed to load would therefore show up as its default.
    EXPECT_TRUE(level->StartUnlocked);
    EXPECT_FALSE(level->UnlockWithCoins);
    EXPECT_TRUE(level->UnlockWithCompletion);
    EXPECT_EQ(level->ValueToUnlock, 25);
    EXPECT_TRUE(level->IsUnlocked());
    EXPECT_EQ(level->Name(), "Rocket Garden");
    EXPECT_EQ(level->Description(), "Grow rockets");
    ASSERT_NE(level->Variables.GetInt("Keys"), nullptr);
    EXPECT_EQ(level->Variables.GetInt("Keys")->Value, 2);
    EXPECT_EQ(level->LocalisablePrefabs.size(), 4u);
    EXPECT_EQ(level->LocalisableSprites.size(), 4u);

    // Built directly and never initialised, so it shows the plain member defaults.
    const GameItem fresh;
    EXPECT_FALSE(fresh.StartUnlocked);
    EXPECT_TRUE(fresh.UnlockWithCoins);
    EXPECT_FALSE(fresh.UnlockWithCompletion);
    EXPECT_EQ(fresh.ValueToUnlock, 0);
    EXPECT_EQ(fresh.HighScoreLocalPlayersPlayerNumber(), 0) << "-1 only once loaded";
    EXPECT_FALSE(fresh.LocalisableName.has_value());
}

// Templates and sprites -----------------------------------------------------------------------

std::string NameOf(const Engine::Object* object) { return object ? object->name() : "none"; }

TEST_F(GameItemResources, TemplatesAreFoundByTypeOrNameAndLanguage)
{
    Level* level = LoadDesignedLevel();
    ASSERT_NE(level, nullptr) << log().Dump();
    Brantel::Localisation::GlobalLocalisation::Load();
    // The expectations below depend on the starting language, so the test stops here if it is not
    // English.
    ASSERT_EQ(Brantel::Localisation::GlobalLocalisation::Language(), "English");

    EXPECT_EQ(NameOf(level->GetPrefabInGame()), "Ship") << "the first InGame entry";
    EXPECT_EQ(NameOf(level->GetPrefabInGame("French", false)), "ShipFrench");
    // The last argument allows falling back to the entry without a matching language. Italian has
    // no entry, so false gives none and true gives Ship.
    EXPECT_EQ(NameOf(level->GetPrefabInGame("Italian", false)), "none");
    EXPECT_EQ(NameOf(level->GetPrefabInGame("Italian", true)), "Ship");
    EXPECT_EQ(NameOf(level->GetPrefabInGame("German", true)), "none") << "a matching language wins even when empty";
    EXPECT_EQ(NameOf(level->GetPrefab("Menu")), "Menu");
    EXPECT_EQ(NameOf(level->GetPrefab("Spare", "French", true)), "Spare");
    EXPECT_EQ(NameOf(level->GetPrefab("Nobody")), "none");
    EXPECT_EQ(NameOf(level->GetPrefabSelectionMenu()), "none") << "a picture is not an object template";
    EXPECT_EQ(NameOf(level->GetPrefab(LocalisablePrefabType::Custom, "Menu")), "Menu");
    // The name counts only for the Custom type. For InGame it is ignored, so asking for "Menu"
    // still gives the Ship.
    EXPECT_EQ(NameOf(level->GetPrefab(LocalisablePrefabType::InGame, "Menu")), "Ship");

    // The language is read at each lookup, so the same level answers differently without being
    // loaded again.
    Brantel::Localisation::GlobalLocalisation::SetLanguage("French");
    EXPECT_EQ(NameOf(level->GetPrefabInGame()), "ShipFrench") << "the current language";
}

TEST_F(GameItemResources, InstantiatingCopiesTheTemplateUnderTheParentOrCreatesNothing)
{
    Level* level = LoadDesignedLevel();
    ASSERT_NE(level, nullptr) << log().Dump();
    runtime().BeginBatch();
    Engine::GameObject* parent = Engine::GameObject::Create("Holder");
    // The holder is moved away from the origin because at x = 0 local and world placement would
    // give the same position.
    parent->transform()->SetPosition(Engine::Vector3(10, 0, 0));
    runtime().EndBatch();

    Engine::GameObject* local = level->InstantiatePrefabInGame(parent->transform(), false);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    // The template stands at x = 1: placed locally under the holder it ends up at 10 + 1 = 11,
    // while the clone below that keeps its world placement stays at 1.
    EXPECT_FLOAT_EQ(local->transform()->position().x, 11.0f) << "local placement under the parent";
    Engine::GameObject* kept = level->InstantiatePrefab("Spare", parent->transform(), true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name(), "Spare(Clone)");
    EXPECT_FLOAT_EQ(kept->transform()->position().x, 1.0f) << "world placement kept";
    Engine::GameObject* root = level->InstantiatePrefab(LocalisablePrefabType::Custom, "Menu");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->parent(), nullptr);

    // Counted just before the two failing calls, so a stray object left under the holder would
    // change the number even though null was returned.
    const int32_t children = parent->transform()->childCount();
    EXPECT_EQ(level->InstantiatePrefab(LocalisablePrefabType::Custom, "Nobody", parent->transform()), nullptr);
    EXPECT_EQ(level->InstantiatePrefabSelectionMenu(parent->transform()), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), children) << "nothing created";
}

TEST_F(GameItemResources, SpritesAreFoundByTypeOrNameAndLanguage)
{
    Level* level = LoadDesignedLevel();
    ASSERT_NE(level, nullptr) << log().Dump();
    Brantel::Localisation::GlobalLocalisation::Load();
    // Keeps two failures apart: "none" means no sprite was found, "?" means a sprite without a
    // known resource path.
    const auto path = [](const Engine::Sprite* sprite) {
        return sprite ? Engine::Resources::PathOf(sprite).value_or("?") : "none";
    };

    EXPECT_EQ(path(level->GetSpriteInGame()), "Sprites/Badge") << "the first of two InGame entries";
    EXPECT_EQ(path(level->GetSpriteInGame("French", false)), "Sprites/BadgeFrench");
    EXPECT_EQ(path(level->GetSpriteByType(LocalisableSpriteType::InGame, "Spanish", false)), "none");
    EXPECT_EQ(path(level->GetSpriteByName("Second")), "Sprites/Second");
    // No French entry carries the name Badge, so the allowed fallback gives the default one.
    // Asking by the InGame type instead, as two lines below, does reach the French picture.
    EXPECT_EQ(path(level->GetSpriteByName("Badge", "French", true)), "Sprites/Badge");
    EXPECT_EQ(path(level->GetSprite(LocalisableSpriteType::Custom, "Second")), "Sprites/Second");
    EXPECT_EQ(path(level->GetSprite(LocalisableSpriteType::InGame, "Second", "French", true)), "Sprites/BadgeFrench");
    EXPECT_EQ(path(level->GetSpriteUnlockWindow()), "none") << "an object template is not a sprite";
    EXPECT_EQ(path(level->GetSpriteSelectionMenu()), "none");
    EXPECT_EQ(path(level->GetSpriteByName("Nobody")), "none");
}

} // namespace
