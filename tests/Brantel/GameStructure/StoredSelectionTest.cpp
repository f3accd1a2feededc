/*
 * Checks how the game manager's levels, worlds and characters keep their selection and unlock
 * state in the preferences store, per player and across restarts. A test starts a manager through
 * StartGame with one of the setup functions or its own lambda, selects or unlocks items, then
 * reads both the store's keys and the managers' answers. Restart tests call Save first and build
 * the manager again with the same setup, so that the same items exist to receive the stored
 * values. Two further tests cover item references without an asset and selection requests that are
 * turned down.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/BrantelTest.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Characters::ObjectModel::Character;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::Preferences::PreferencesFactory;
using Engine::GameObject;
using Engine::LogType;
using Mode = GameManager::GameItemSetupMode;

namespace {

using Testing::NumbersOf;

class StoredSelectionTest : public Testing::EngineTest {
protected:
    // Type registration and the resource root have to be in place before a manager is created or a
    // level asset is loaded, so they are set as soon as the runtime exists.
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("managers")});
    }

    // The batch holds back the manager's creation calls until configure has chosen the setup modes
    // and counts. After EndBatch the items are ready, and the tests use them without stepping a
    // frame.
    GameManager* StartGame(const std::function<void(GameManager&)>& configure)
    {
        runtime().BeginBatch();
        GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        configure(*gm);
        runtime().EndBatch();
        return gm;
    }

    static void FiveLevels(GameManager& gm)
    {
        gm.LevelSetupMode = Mode::Automatic;
        gm.NumberOfAutoCreatedLevels = 5;
    }
    static void TwoWorlds(GameManager& gm)
    {
        gm.WorldSetupMode = Mode::Automatic;
        gm.NumberOfAutoCreatedWorlds = 2;
        gm.LevelSetupMode = Mode::Automatic;
        // Levels are numbered through both worlds: 1 to 5 belong to the first and 6 to 10 to the
        // second. This is why no level count is set here.
        gm.WorldLevelNumbers = {{1, 5}, {6, 10}};
    }
    static void TwoPlayers(GameManager& gm)
    {
        gm.PlayerCount = 2;
        gm.LevelSetupMode = Mode::Automatic;
        gm.NumberOfAutoCreatedLevels = 3;
        gm.CharacterSetupMode = Mode::Automatic;
        gm.NumberOfAutoCreatedCharacters = 2;
    }
};

} // namespace

TEST_F(StoredSelectionTest, SavingThePlayerKeepsTheSelectionAcrossARestart)
{
    // The setup function is kept in the case because it runs twice, before and after the restart.
    // The two callables hide whether a level or a world is being selected and read.
    struct Case {
        std::string name;
        void (*setup)(GameManager&);
        std::function<void(GameManager&)> select;
        std::function<int32_t(GameManager&)> selected;
        std::string key;
        int32_t number;
    };
    const Case cases[] = {
        {"level", &StoredSelectionTest::FiveLevels, [](GameManager& gm) { gm.Levels()->SetSelected(4); },
         [](GameManager& gm) { return gm.Levels()->Selected()->Number(); }, "P0.SelectedLevel", 4},
        {"world", &StoredSelectionTest::TwoWorlds, [](GameManager& gm) { gm.Worlds()->SetSelected(2); },
         [](GameManager& gm) { return gm.Worlds()->Selected()->Number(); }, "P0.SelectedWorld", 2},
    };
    for (const Case& c : cases) {
        RestartRuntime();
        // Clears what the case before left behind, so a stored number can only come from this
        // case.
        PreferencesFactory::DeleteAll();
        GameManager* gm = StartGame(c.setup);
        c.select(*gm);
        // The selection was made through the item manager, and the player also writes that key
        // when it saves. If the player held an older value, this call would overwrite the 4 or the
        // 2, so the check below shows that both stay in step.
        gm->Player()->UpdatePlayerPrefs();
        PreferencesFactory::Save();
        EXPECT_EQ(PreferencesFactory::GetInt(c.key, -1), c.number) << c.name;

        RestartRuntime();
        gm = StartGame(c.setup);
        EXPECT_EQ(c.selected(*gm), c.number) << c.name;
        const int32_t playerValue = c.name == "level" ? gm->Player()->SelectedLevel() : gm->Player()->SelectedWorld();
        EXPECT_EQ(playerValue, c.number) << c.name << ": the player's own setting is the same value";
    }
}

TEST_F(StoredSelectionTest, SwitchingThePlayerSavesTheOldPlayersItemsAndLoadsTheNewOnes)
{
    PreferencesFactory::DeleteAll();
    GameManager* gm = StartGame(&StoredSelectionTest::TwoPlayers);
    // Player 0 unlocks level 3 and a character, not yet saved.
    gm->Levels()->GetItem(3)->SetIsUnlocked(true);
    // Neither unlock is followed by a save call on the item, so the keys checked after the switch
    // can only have been written by the switch itself.
    gm->Characters()->GetItem(2)->SetIsUnlocked(true);
    gm->Levels()->SetSelected(3);

    gm->SetPlayerByNumber(1);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.IsU", -1), 1) << "the old player's items are saved first";
    EXPECT_EQ(PreferencesFactory::GetInt("P0.C2.IsU", -1), 1);
    // The managers now hold player 1's state: items are read again under the new player's keys
    // instead of carrying player 0's unlocks over.
    EXPECT_FALSE(gm->Levels()->GetItem(3)->IsUnlocked()) << "player 1 has not unlocked it";
    EXPECT_FALSE(gm->Characters()->GetItem(2)->IsUnlocked());
    EXPECT_TRUE(gm->Levels()->GetItem(1)->IsUnlocked()) << "the first level is open to every player";
    EXPECT_EQ(gm->Levels()->Selected()->Number(), 1) << "player 1 has no stored selection";

    Level* level2 = gm->Levels()->GetItem(2);
    level2->AddPoints(40);
    level2->UpdatePlayerPrefs();
    // The player number is part of the key, so 40 points on level 2 become a high score under P1
    // while P0's entry for the same level stays at 0.
    EXPECT_EQ(PreferencesFactory::GetInt("P1.L2.HS", -1), 40);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L2.HS", 0), 0) << "player 0's level is not touched";
    gm->Levels()->SetSelected(2);
    // Selecting a level writes its key at once, with no UpdatePlayerPrefs call in between.
    EXPECT_EQ(PreferencesFactory::GetInt("P1.SelectedLevel", -1), 2);
    PreferencesFactory::Save();

    // Going back brings out player 0's state again: level 3 unlocked and selected, and no trace of
    // the 40 points.
    gm->SetPlayerByNumber(0);
    EXPECT_TRUE(gm->Levels()->GetItem(3)->IsUnlocked());
    EXPECT_EQ(gm->Levels()->GetItem(2)->HighScore(), 0);
    EXPECT_EQ(gm->Levels()->Selected()->Number(), 3);
    // Makes player 1 the current one before saving, because the restarted game is expected to
    // begin with the player that was last active.
    gm->SetPlayerByNumber(1);
    PreferencesFactory::Save();

    RestartRuntime();
    gm = StartGame(&StoredSelectionTest::TwoPlayers);
    ASSERT_EQ(gm->Player()->Number(), 1);
    EXPECT_EQ(gm->Levels()->GetItem(2)->HighScore(), 40);
    EXPECT_EQ(gm->Levels()->Selected()->Number(), 2);
    EXPECT_FALSE(gm->Levels()->GetItem(3)->IsUnlocked());
}

TEST_F(StoredSelectionTest, AMissingOverrideAssetFallsBackToTheMaster)
{
    GameManager* gm = StartGame([](GameManager& g) {
        g.LevelSetupMode = Mode::MasterWithOverrides;
        g.NumberOfAutoCreatedLevels = 5;
        g.LevelMaster = Engine::Resources::Load<Level>("Level/Level_Master");
        // Two overrides are listed, for levels 1 and 3, and neither has an asset. The master
        // stands in for both, so the five levels stay complete and in order, and each gap logs one
        // error.
        g.NumberedLevelReferences.resize(2);
        g.NumberedLevelReferences[0].Number = 1; // no asset
        g.NumberedLevelReferences[1].Number = 3; // no asset
    });
    ASSERT_NE(gm->LevelMaster.get(), nullptr);
    EXPECT_EQ(NumbersOf(gm->Levels()->Items()), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    std::vector<int32_t> visited;
    // The enumerator has to give the same levels in the same order as Items. MoveNext comes before
    // the first Current.
    auto enumerator = gm->Levels()->GetEnumerator();
    while (enumerator.MoveNext())
        visited.push_back(enumerator.Current()->Number());
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    ASSERT_NE(gm->Levels()->Selected(), nullptr);
    EXPECT_EQ(gm->Levels()->Selected()->Number(), 1);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Level 1"), 1) << log().Dump();
    EXPECT_EQ(log().CountContaining(LogType::Error, "Level 3"), 1) << log().Dump();
}

TEST_F(StoredSelectionTest, ASelectionRequestThatNamesNoItemOfTheKindIsIgnored)
{
    GameManager* gm = StartGame([](GameManager& g) {
        FiveLevels(g);
        g.CharacterSetupMode = Mode::Automatic;
        g.NumberOfAutoCreatedCharacters = 2;
    });
    gm->Levels()->SetSelected(2);
    PreferencesFactory::Save();
    int changes = 0;
    // The typed and the base event add to one counter, so a zero shows that neither fired.
    gm->Levels()->SelectedChanged.Add([&](Level*, Level*) { ++changes; });
    gm->Levels()->BaseSelectedChanged().Add([&](GameItem*, GameItem*) { ++changes; });
    // Character 1 has a number that a level also has, so the request below has to be refused for
    // its type, not for an unknown number.
    Character* character = gm->Characters()->GetItem(1);

    struct Case {
        std::string name;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"a number no level has", [gm] { gm->Levels()->SetSelected(9); }},
        {"a character as the level", [gm, character] { gm->Levels()->SetBaseSelected(character); }},
    };
    for (const Case& c : cases) {
        // Empties the log and delivers queued messages, including those from starting the game and
        // selecting level 2, so the counts below belong to this request alone.
        log().Clear();
        GameManager::Messenger()->ProcessQueue();
        c.request();
        ASSERT_NE(gm->Levels()->Selected(), nullptr) << c.name;
        EXPECT_EQ(gm->Levels()->Selected()->Number(), 2) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
        EXPECT_EQ(GameManager::Messenger()->QueuedCount(), 0u) << c.name;
        EXPECT_EQ(PreferencesFactory::GetInt("P0.SelectedLevel", -1), 2) << c.name;
        // A refused request leaves selection, events, queue and store as they were, and its one
        // visible effect is a single warning.
        EXPECT_EQ(log().Count(LogType::Warning), 1) << c.name << "\n" << log().Dump();
    }
}
