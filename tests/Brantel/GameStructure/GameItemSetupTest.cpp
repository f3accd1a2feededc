/*
 * Starts a GameManager under different setup modes, from code or from a scene fixture, and checks
 * which players, worlds, levels and characters it ends up holding. Tests that start from code go
 * through the fixture's StartGame, which applies their settings to the manager; the scene tests
 * load a scene and read GameManager::Instance() instead. Where a mode cannot deliver its items,
 * the tests pin the log text as well as the resulting counts. Stored preferences feed into the
 * setup, so a test that starts several games restarts the runtime and clears preferences and log
 * in between.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::Preferences::PreferencesFactory;
using Engine::LogType;
using Mode = GameManager::GameItemSetupMode;
using ItemType = GameConfiguration::GameItemType;

namespace {

using Testing::NumbersOf;

class GameItemSetupTest : public Testing::BrantelTest {
protected:
    GameItemSetupTest() : BrantelTest({Testing::FixturePath("managers")}) {}

    // The callback is optional: an empty std::function tests false and is skipped, which leaves
    // the manager's defaults in place. The lambda holds it by reference, so it has to run before
    // this call returns.
    GameManager* StartGame(const std::function<void(GameManager&)>& configure = {})
    {
        return BrantelTest::StartGame([&configure](GameManager& gm) {
            // Set ahead of configure, so a test can still choose another delay.
            gm.DisplayChangeCheckDelay = 0;
            if (configure)
                configure(gm);
        });
    }
};

} // namespace

TEST_F(GameItemSetupTest, TheDefaultSetUpHasPlayerZeroAndNothingElse)
{
    GameManager* gm = StartGame();
    ASSERT_NE(gm->Players(), nullptr);
    EXPECT_EQ(NumbersOf(gm->Players()->Items()), (std::vector<int32_t>{0}));
    EXPECT_EQ(gm->Player(), gm->Players()->GetItem(0));
    EXPECT_EQ(gm->GetPlayer(), gm->Player());
    EXPECT_EQ(gm->GetPlayer(0), gm->Player());
    EXPECT_EQ(gm->GetPlayer(1), nullptr);
    EXPECT_TRUE(gm->Player()->IsUnlocked());
    // The managers exist even when nothing was set up. An unused item kind is an empty manager,
    // not a null one, which is why Count() is read without a null check.
    EXPECT_EQ(gm->Worlds()->Count(), 0u);
    EXPECT_EQ(gm->Levels()->Count(), 0u);
    EXPECT_EQ(gm->Characters()->Count(), 0u);
    EXPECT_EQ(gm->DefaultLives(), 3);

    EXPECT_EQ(GameManager::GetIBaseGameItemManager(ItemType::Player), gm->Players());
    EXPECT_EQ(GameManager::GetIBaseGameItemManager(ItemType::World), gm->Worlds());
    EXPECT_EQ(GameManager::GetIBaseGameItemManager(ItemType::Level), gm->Levels());
    EXPECT_EQ(GameManager::GetIBaseGameItemManager(ItemType::Character), gm->Characters());
    // The cast makes a type that has no manager behind it; the lookup answers null instead of
    // falling back to one of the others.
    EXPECT_EQ(GameManager::GetIBaseGameItemManager(static_cast<ItemType>(7)), nullptr);
    // The untyped interface has to hand out the very same object as the typed one, not a copy.
    EXPECT_EQ(GameManager::GetIBaseGameItemManager(ItemType::Player)->BaseGetItem(0), gm->Player());
}

TEST_F(GameItemSetupTest, WorldsWithLevelRangesFromASceneFile)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Worlds")) << log().Dump();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->Players()->Count(), 2u);
    ASSERT_EQ(gm->Worlds()->Count(), 2u);
    auto* world1 = gm->Worlds()->GetItem(1);
    auto* world2 = gm->Worlds()->GetItem(2);
    EXPECT_TRUE(world1->IsUnlocked());
    EXPECT_TRUE(world2->UnlockWithCoins);
    EXPECT_EQ(world2->ValueToUnlock, 50);
    ASSERT_NE(world1->Levels(), nullptr);
    ASSERT_NE(world2->Levels(), nullptr);
    // Both ends of a range are included and numbering runs on across worlds: world 1 holds 1 to
    // 10, world 2 holds 11 to 20.
    EXPECT_EQ(NumbersOf(world1->Levels()->Items()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(world2->Levels()->Items().front()->Number(), 11);
    EXPECT_EQ(world2->Levels()->Items().back()->Number(), 20);
    EXPECT_TRUE(world2->Levels()->GetItem(12)->UnlockWithCompletion);
    EXPECT_EQ(gm->Levels(), world1->Levels()) << "the levels in play are the selected world's";
    EXPECT_EQ(world2->Levels()->Parent(), world2);

    world2->Levels()->SetSelected(15);
    // The key is built from the player and the world: player 0 and world 2 give
    // P0.W2.SelectedLevel. World 2 is not the selected world here, yet its selection is stored. A
    // result of -1 would mean that nothing was written.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.W2.SelectedLevel", -1), 15);
    EXPECT_EQ(NumbersOf(gm->Characters()->Items()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(gm->Characters()->GetItem(2)->ValueToUnlock, 30);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(GameItemSetupTest, MissingWorldsOrRangesAreSkippedWithAWarning)
{
    struct Case {
        Mode worldMode;
        std::vector<Brantel::GameObjects::MinMax> ranges;
        std::vector<std::string> warnings;
        std::vector<std::string> errors;
        size_t worldsWithLevels;
    };
    // In the first case three worlds are created but the single range covers world 1 only, so
    // worlds 2 and 3 each cause a warning. In the second no world comes into being, so the three
    // ranges are what the warnings name. In the third the mode itself is refused with an error,
    // and its one range then finds no world.
    const Case cases[] = {
        {Mode::Automatic,
         {{1, 5}},
         {"WorldLevelNumbers has no entry for world 2, so its levels are not set up.",
          "WorldLevelNumbers has no entry for world 3, so its levels are not set up."},
         {},
         1},
        {Mode::MasterWithOverrides,
         {{1, 5}, {6, 10}, {11, 15}},
         {"World 1 does not exist, so its levels are not set up.",
          "World 2 does not exist, so its levels are not set up.",
          "World 3 does not exist, so its levels are not set up."},
         {},
         0},
        {Mode::Specified,
         {{1, 5}},
         {"World 1 does not exist, so its levels are not set up."},
         {"World Specified setup mode is not currently implemented. Use one of the other modes for now."},
         0},
    };
    for (const Case& c : cases) {
        RestartRuntime();
        PreferencesFactory::DeleteAll();
        // The counts below are exact. "World 1 does not exist" is expected once in both the second
        // and the third case, so an entry carried over would make the third count 2.
        log().Clear();
        GameManager* gm = StartGame([&](GameManager& g) {
            g.WorldSetupMode = c.worldMode;
            g.NumberOfAutoCreatedWorlds = c.worldMode == Mode::Specified ? 1 : 3;
            g.WorldLevelNumbers = c.ranges;
            g.LevelSetupMode = Mode::Automatic;
        });
        for (const std::string& warning : c.warnings)
            EXPECT_EQ(log().Count(LogType::Warning, warning), 1) << warning << log().Dump();
        for (const std::string& error : c.errors)
            EXPECT_EQ(log().Count(LogType::Error, error), 1) << error;
        size_t withLevels = 0;
        // Each comparison adds 0 or 1, which counts the worlds that were given levels.
        for (auto* world : gm->Worlds()->Items())
            withLevels += world->Levels() != nullptr;
        EXPECT_EQ(withLevels, c.worldsWithLevels);
        ASSERT_NE(gm->Levels(), nullptr);
        // World 1's range {1, 5} gives five levels in play. Without a world that has levels the
        // manager is still there but empty, although LevelSetupMode is Automatic.
        EXPECT_EQ(gm->Levels()->Count(), c.worldsWithLevels ? 5u : 0u);
    }
}

TEST_F(GameItemSetupTest, DeprecatedSwitchesAndUnimplementedModes)
{
    // The setup modes are left alone here, so the manager has to derive them from the old
    // switches.
    GameManager* gm = StartGame([](GameManager& g) {
        g.AutoCreateLevels = true;
        g.NumberOfAutoCreatedLevels = 3;
        g.AutoCreateCharacters = true;
        g.NumberOfAutoCreatedCharacters = 2;
    });
    EXPECT_EQ(log().Count(LogType::Warning,
                          "GameManager Level creation is improved and the AutoCreateLevel property is replaced. In "
                          "the GameManager component change the Level Setup to 'Automatic' or 'From Resources' (if "
                          "using GameItem configuration files) to carry forward the existing behaviour (simulating "
                          "this change for now)."),
              1);
    EXPECT_EQ(log().Count(LogType::Warning,
                          "GameManager Character creation is improved and the AutoCreateCharacters property is "
                          "replaced. In the GameManager component change the Character Setup to 'Automatic' or 'From "
                          "Resources' (if using GameItem configuration files) to carry forward the existing "
                          "behaviour (simulating this change for now)."),
              1);
    // AutoCreateWorlds stays off in this game, so it must not be mentioned: a warning belongs to
    // the switch that was used.
    EXPECT_EQ(log().CountContaining(LogType::Warning, "AutoCreateWorlds"), 0);
    // The old switch is turned into a real mode on the manager, so code that reads LevelSetupMode
    // later sees the mode in effect.
    EXPECT_EQ(gm->LevelSetupMode, Mode::FromResources);
    ASSERT_EQ(gm->Levels()->Count(), 3u);
    EXPECT_EQ(gm->Levels()->GetItem(2)->Name(), "Harbour") << "loaded as from resources";
    EXPECT_EQ(gm->Characters()->Count(), 2u);

    RestartRuntime();
    PreferencesFactory::DeleteAll();
    log().Clear();
    // The worlds come from the old switch, while the other three kinds use Specified, which logs
    // an error and creates nothing. A refused kind does not stop the world from being made.
    gm = StartGame([](GameManager& g) {
        g.AutoCreateWorlds = true;
        g.NumberOfAutoCreatedWorlds = 1;
        g.WorldLevelNumbers = {{1, 2}};
        g.LevelSetupMode = Mode::Specified;
        g.CharacterSetupMode = Mode::Specified;
        g.PlayerSetupMode = Mode::Specified;
    });
    EXPECT_EQ(log().CountContaining(LogType::Warning, "the AutoCreateWorlds property is replaced"), 1);
    EXPECT_EQ(gm->Worlds()->Count(), 1u);
    EXPECT_EQ(log().Count(LogType::Error,
                          "Level 'Specified' setup mode is not currently implemented. Use one of the other modes for "
                          "now."),
              1);
    EXPECT_EQ(log().Count(LogType::Error,
                          "Character 'Specified' setup mode is not currently implemented. Use one of the other modes "
                          "for now."),
              1);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Player 'Specified'"), 1);
    EXPECT_EQ(gm->Players()->Count(), 0u);
    // With no players set up there is no current player either, and DefaultLives() answers 0 where
    // the default game has 3.
    EXPECT_EQ(gm->Player(), nullptr);
    EXPECT_EQ(gm->DefaultLives(), 0);
    EXPECT_EQ(gm->Levels()->Count(), 0u);
}

TEST_F(GameItemSetupTest, GameWideLevelsByModeAndAStoredSelection)
{
    // Has to be stored before the game starts, because setup picks the selection up from there.
    // Level 7 is within the ten levels created by default.
    PreferencesFactory::SetInt("P0.SelectedLevel", 7);
    GameManager* gm = StartGame([](GameManager& g) {
        g.LevelSetupMode = Mode::Automatic;
        g.LevelUnlockMode = GameItem::UnlockModeType::Coins;
        g.CoinsToUnlockLevels = 25;
    });
    ASSERT_EQ(gm->Levels()->Count(), 10u);
    EXPECT_EQ(gm->Levels()->Selected()->Number(), 7);
    // Coins mode sets the coin flag alone; unlocking by completion stays off.
    EXPECT_TRUE(gm->Levels()->GetItem(3)->UnlockWithCoins);
    EXPECT_FALSE(gm->Levels()->GetItem(3)->UnlockWithCompletion);
    EXPECT_EQ(gm->Levels()->MinimumCoinsNeededToUnlock(), 25);
}

TEST_F(GameItemSetupTest, MasterWithOverridesAndGenericItemsFromASceneFile)
{
    ASSERT_TRUE(runtime().LoadSceneNow("MasterLevels")) << log().Dump();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->Levels()->Count(), 6u);
    // Levels 4 and 5 have different targets, 500 and 100, so an override stays with its own level
    // and does not spill over to the next.
    EXPECT_EQ(gm->Levels()->GetItem(4)->ScoreTarget, 500);
    EXPECT_EQ(gm->Levels()->GetItem(5)->ScoreTarget, 100);
    EXPECT_TRUE(gm->Levels()->GetItem(1)->IsUnlocked());

    using Brantel::GameStructure::GenericGameItems::Components::GenericGameItemManager;
    // Checked before Instance() is dereferenced on the next line.
    ASSERT_TRUE(GenericGameItemManager::IsActive());
    auto* generic = GenericGameItemManager::Instance()->GenericGameItems();
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->Count(), 4u);
    EXPECT_EQ(log().CountContaining(LogType::Warning, "The Load() valueToUnlock parameter"), 1)
        << "coin unlocking passes the price to the obsolete argument";
}
