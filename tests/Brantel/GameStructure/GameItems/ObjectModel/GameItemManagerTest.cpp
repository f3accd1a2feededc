/*
 * Checks how item managers load levels, remember a selection, walk their items and answer
 * coin-unlock questions, using real preferences keys and queued messages as evidence. A test
 * starts a game first, then builds a manager and loads it, because keys such as P0.SelectedLevel
 * depend on the current player. Selection changes go two ways: straight to change handlers, and
 * through the game's messenger into a shared inbox that fills when the queue is processed.
 * Preferences outlive a single manager, so a second manager in the same test sees what the first
 * one stored; some tests rely on that and one clears it.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/GameStructure/Levels/Messages/LevelChangedMessage.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/Messages/PlayerChangedMessage.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "support/BrantelTest.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::GameItems::ObjectModel::GameItemManager;
using Brantel::GameStructure::GenericGameItems::ObjectModel::GenericGameItem;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::GameStructure::Levels::ObjectModel::LevelGameItemManager;
using Brantel::GameStructure::Levels::ObjectModel::NumberedLevelReference;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Brantel::GameStructure::Players::ObjectModel::PlayerGameItemManager;
using Brantel::GameStructure::Worlds::ObjectModel::World;
using Brantel::Messaging::BaseMessage;
using Brantel::Preferences::PreferencesFactory;
using Engine::LogType;
using UnlockMode = LevelGameItemManager::UnlockModeType;

namespace {

using Testing::NumbersOf;

// Keeps received messages as "Name: text" in arrival order, so a test can compare announcements as
// plain strings.
struct Inbox {
    std::vector<std::string> texts;
    bool Receive(BaseMessage& message)
    {
        texts.push_back(message.Name() + ": " + message.ToString());
        return false;
    }
    // The delegate carries this object's address, so the inbox must stay where it is for as long
    // as the messenger may call it.
    Brantel::Messaging::MessageListenerDelegate Delegate() { return {this, &Inbox::Receive}; }
};

class GameItemManagerTest : public Testing::BrantelTest {
protected:
    GameItemManagerTest() : BrantelTest({Testing::FixturePath("managers")}) {}

    // A game manager with the default set-up: player 0 only.
    GameManager* StartGame(const std::function<void(GameManager&)>& configure = {})
    {
        GameManager* gm = BrantelTest::StartGame(configure);
        // Listeners go in after the base start-up has run, so a message dispatched during start-up
        // is not recorded.
        GameManager::Messenger()->AddListener(typeid(Brantel::GameStructure::Levels::Messages::LevelChangedMessage),
                                              inbox.Delegate());
        GameManager::Messenger()->AddListener(typeid(Brantel::GameStructure::Players::Messages::PlayerChangedMessage),
                                              inbox.Delegate());
        return gm;
    }

    // Levels 1..count with the given prices; coin-unlockable unless listed as start-unlocked.
    void PriceLevels(LevelGameItemManager& levels, const std::vector<int32_t>& prices)
    {
        // Price i belongs to level i + 1, so {0, 100, 40} prices level 3 at 40. The levels must
        // already be loaded with numbers from 1, since the looked-up pointer is used unchecked.
        // Each priced level ends up locked; a test that wants one start-unlocked sets that
        // afterwards.
        for (size_t i = 0; i < prices.size(); ++i) {
            Level* level = levels.GetItem(static_cast<int32_t>(i + 1));
            level->StartUnlocked = false;
            level->SetIsUnlocked(false);
            level->UnlockWithCoins = true;
            level->ValueToUnlock = prices[i];
        }
    }

    // Processes the queue, then hands over the collected texts and leaves the inbox empty. Each
    // call therefore reports only what arrived since the previous one, and a call whose result is
    // dropped serves to discard earlier messages.
    std::vector<std::string> Delivered()
    {
        GameManager::Messenger()->ProcessQueue();
        std::vector<std::string> taken;
        taken.swap(inbox.texts);
        return taken;
    }

    Inbox inbox;
};

} // namespace

TEST_F(GameItemManagerTest, AutomaticLevelsOnAnEmptyStoreUnlockSaveAndSelectTheFirst)
{
    StartGame();
    LevelGameItemManager levels;
    // Both ends of the range count, so 1 to 10 gives ten levels. The checks on level 2 show the
    // rest: 25 becomes the unlock value, the first flag turns on unlocking by completion and the
    // second unlocking by coins.
    levels.LoadAutomatic(1, 10, 25, true, false);

    ASSERT_EQ(levels.Count(), 10u);
    EXPECT_EQ(NumbersOf(levels.Items()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Level* first = levels.GetItem(1);
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_TRUE(first->StartUnlocked);
    EXPECT_TRUE(first->IsUnlockedAnimationShown());
    // The default of -1 can't be mistaken for a stored 0 or 1, so a missing key fails the check.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L1.IsU", -1), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L1.IsUAS", -1), 1);
    // A level that stays locked leaves no key behind; loading writes only for the one it unlocks.
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L2.IsU"));
    EXPECT_EQ(levels.Selected(), first);
    Level* second = levels.GetItem(2);
    EXPECT_FALSE(second->IsUnlocked());
    EXPECT_TRUE(second->UnlockWithCompletion);
    EXPECT_FALSE(second->UnlockWithCoins);
    EXPECT_EQ(second->ValueToUnlock, 25);
    EXPECT_EQ(second->Name(), "Level 2") << "a name without key falls back to kind and number";
    EXPECT_EQ(levels.TypeName(), "Level");
    EXPECT_EQ(levels.TypeNameFull(), "Brantel::GameStructure::Levels::ObjectModel::Level");
    EXPECT_TRUE(Delivered().empty()) << "loading announces nothing";
}

TEST_F(GameItemManagerTest, AStoredPlayerSelectionIsRestoredSilently)
{
    // Must be stored before the game starts, because start-up is when the selection is read. Two
    // players are configured so that number 1 exists.
    PreferencesFactory::SetInt("SelectedPlayer", 1);
    GameManager* gm = StartGame([](GameManager& g) { g.PlayerCount = 2; });
    ASSERT_NE(gm->Player(), nullptr);
    EXPECT_EQ(gm->Player()->Number(), 1);
    EXPECT_TRUE(Delivered().empty());

    gm->SetPlayerByNumber(0);
    EXPECT_EQ(Delivered(),
              (std::vector<std::string>{"PlayerChangedMessage: New Player Player 0, Old Player Player 1"}));
    EXPECT_EQ(PreferencesFactory::GetInt("SelectedPlayer", -1), 0) << "players keep a plain game-wide key";
}

TEST_F(GameItemManagerTest, SelectingALevelAnnouncesAndPersistsOnceAndIsRestoredLater)
{
    StartGame();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 5, 10, false, true);
    std::vector<std::string> events;
    // Attached after loading, which has already selected level 1; the first recorded change
    // therefore starts from Level 1.
    levels.SelectedChanged.Add(
        [&](Level* o, Level* n) { events.push_back(GameItem::TextOf(o) + " -> " + GameItem::TextOf(n)); });
    levels.BaseSelectedChanged().Add([&](GameItem* o, GameItem* n) {
        events.push_back("base " + GameItem::TextOf(o) + " -> " + GameItem::TextOf(n));
    });

    levels.SetSelected(4);
    // Selecting the current level again changes nothing, so the lists below hold one change and
    // not two. The typed handler runs before the base one.
    levels.SetSelected(4);
    EXPECT_EQ(events, (std::vector<std::string>{"Level 1 -> Level 4", "base Level 1 -> Level 4"}));
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"LevelChangedMessage: New Level Level 4, Old Level Level 1"}));
    EXPECT_EQ(PreferencesFactory::GetInt("P0.SelectedLevel", -1), 4);

    levels.SetSelected(99);
    ASSERT_NE(levels.Selected(), nullptr) << "a number no item has is ignored";
    EXPECT_EQ(levels.Selected()->Number(), 4);
    EXPECT_EQ(log().CountContaining(LogType::Warning, "No Level with number 99"), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.SelectedLevel", -1), 4) << "and writes nothing";
    EXPECT_TRUE(Delivered().empty());
    levels.SetSelected(4);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.SelectedLevel", -1), 4);
    Delivered();

    // Reads the same preferences as the first manager, so it comes up on the stored level 4 where
    // a fresh store would give level 1.
    LevelGameItemManager again;
    again.LoadAutomatic(1, 5, 10, false, true);
    EXPECT_EQ(again.Selected()->Number(), 4);
    EXPECT_TRUE(Delivered().empty());

    // Writing back the default number deletes the key.
    levels.SetBaseSelected(levels.GetItem(1));
    // Levels run from 1 to 5, so looking up 0 finds none and the selection becomes null.
    levels.SetBaseSelected(levels.GetItem(0));
    EXPECT_EQ(levels.Selected(), nullptr) << "none clears the selection";
    // Selecting from the empty state works and is persisted like any other change.
    levels.SetSelected(2);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.SelectedLevel", -1), 2);
}

TEST_F(GameItemManagerTest, AWorldsLevelSelectionSitsUnderThePlayerAndWorldPrefixes)
{
    GameManager* gm = StartGame();
    auto* world = Engine::ScriptableObject::CreateInstance<World>();
    // The world gets number 2, which supplies the W2 part of the key checked below.
    world->Initialise(Brantel::GameStructure::Game::ObjectModel::GameConfiguration::Instance(), gm->Player(),
                      GameManager::Messenger(), 2, std::nullopt, std::nullopt, nullptr, 0);
    LevelGameItemManager levels(world);
    levels.LoadAutomatic(11, 20, 10, false, true);
    levels.SetSelected(13);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.W2.SelectedLevel", -1), 13);
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.SelectedLevel"));
    EXPECT_EQ(levels.Parent(), world);
}

TEST_F(GameItemManagerTest, NextAndPreviousStopAtTheEnds)
{
    StartGame();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 5, 10, false, true);

    EXPECT_EQ(levels.GetPreviousItem(1), nullptr);
    // Without an argument the search starts from the selected item, here level 1.
    EXPECT_EQ(levels.GetPreviousItem(), nullptr);
    EXPECT_EQ(levels.GetNextItem()->Number(), 2);
    EXPECT_EQ(levels.GetNextItem(levels.GetItem(3))->Number(), 4);
    EXPECT_EQ(levels.GetPreviousItem(3)->Number(), 2);
    EXPECT_EQ(levels.GetNextItem(5), nullptr);
    EXPECT_EQ(levels.GetNextItem(42), nullptr) << "not found";

    levels.SelectPrevious();
    EXPECT_EQ(levels.Selected()->Number(), 1);
    // Six steps from level 1 reach level 5 after four; the last two leave the selection alone.
    // That gives the four messages counted below, as the earlier step back from level 1 sent none.
    for (int i = 0; i < 6; ++i)
        levels.SelectNext();
    EXPECT_EQ(levels.Selected()->Number(), 5);
    EXPECT_EQ(Delivered().size(), 4u) << "one message per real move, none at the end";
}

TEST_F(GameItemManagerTest, CoinUnlockAnswers)
{
    StartGame();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 5, 10, false, true);
    // Level 1 is start-unlocked; 2..5 priced 100, 40, 70, 100.
    PriceLevels(levels, {0, 100, 40, 70, 100});
    // Level 1 costs 0 and PriceLevels gave it the coin flag and locked it, yet the answers below
    // leave it out. Being start-unlocked is what sets it apart; otherwise the cheapest price would
    // be 0 and not 40.
    levels.GetItem(1)->StartUnlocked = true;

    // A price equal to the coins held is affordable: 70 buys level 4 as well as level 3 at 40, and
    // the result keeps number order.
    EXPECT_EQ(NumbersOf(levels.CoinUnlockableItems(70, true)), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(NumbersOf(levels.UnlockableItems(70, true)), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(levels.FirstCoinUnlockableItem(70, true)->Number(), 3);
    EXPECT_EQ(levels.MinimumCoinsNeededToUnlock(), 40);
    // The shortfall is measured against the cheapest locked level: 40 - 30 = 10. With 130 coins it
    // stops at 0 and doesn't go negative.
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(30), 10);
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(130), 0);
    EXPECT_TRUE(levels.CanTryCoinUnlocking(UnlockMode::RandomAll, 40));
    EXPECT_FALSE(levels.CanTryCoinUnlocking(UnlockMode::RandomLocked, 39));
    // This mode answers no however many coins there are, and likewise yields no item below.
    EXPECT_FALSE(levels.CanTryCoinUnlocking(UnlockMode::GameItem, 1000));

    // Next-locked goes for the first locked item only, whatever later ones cost.
    EXPECT_FALSE(levels.CanTryCoinUnlocking(UnlockMode::NextLocked, 50));
    // Level 2 is the first locked one and costs 100, so 50 coins give nothing even though level 3
    // would cost 40.
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(UnlockMode::NextLocked, 50, 0, 3), nullptr);
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(UnlockMode::NextLocked, 100, 0, 3)->Number(), 2);
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(UnlockMode::GameItem, 1000, 0, 3), nullptr);

    // Random draws: unlocked items stay possible for RandomAll until the failures run out.
    levels.GetItem(3)->SetIsUnlocked(true);
    std::set<int32_t> drawnAll, drawnAfterFailures, drawnLocked;
    // Many draws are needed because the first set must contain both candidates. If 3 and 4 are
    // equally likely, 200 draws miss one of them with a chance of about 2 in 2^200.
    for (int i = 0; i < 200; ++i) {
        drawnAll.insert(levels.GetItemToTryCoinUnlocking(UnlockMode::RandomAll, 70, 0, 5)->Number());
        // Five failures against a limit of five already counts as used up, so only the locked
        // level 4 remains.
        drawnAfterFailures.insert(levels.GetItemToTryCoinUnlocking(UnlockMode::RandomAll, 70, 5, 5)->Number());
        drawnLocked.insert(levels.GetItemToTryCoinUnlocking(UnlockMode::RandomLocked, 70, 0, 5)->Number());
    }
    EXPECT_EQ(drawnAll, (std::set<int32_t>{3, 4}));
    EXPECT_EQ(drawnAfterFailures, (std::set<int32_t>{4}));
    EXPECT_EQ(drawnLocked, (std::set<int32_t>{4}));
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(UnlockMode::RandomLocked, 10, 0, 5), nullptr);

    // Once every coin-unlockable item is unlocked nothing is left to buy.
    for (int n : {2, 4, 5})
        levels.GetItem(n)->SetIsUnlocked(true);
    EXPECT_FALSE(levels.HasMoreLockedCoinUnlockableItems());
    // -1 means there is nothing left to buy, distinct from 0, which means that no extra coins are
    // needed.
    EXPECT_EQ(levels.MinimumCoinsNeededToUnlock(), -1);
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(500), -1);
    EXPECT_FALSE(levels.CanTryCoinUnlocking(UnlockMode::RandomAll, 500));
    // Passing false drops the still-locked condition, so bought levels are listed again; level 1
    // stays out.
    EXPECT_EQ(NumbersOf(levels.CoinUnlockableItems(500, false)), (std::vector<int32_t>{2, 3, 4, 5}));
}

TEST_F(GameItemManagerTest, LoadFromResourcesCopiesAssetsWarnsAboutObsoleteArgumentsAndFillsGaps)
{
    StartGame();
    LevelGameItemManager levels;
    // The last two arguments are the obsolete ones, and each logs its own warning. The 5 has no
    // effect: levels without an asset get 10, as checked below.
    levels.Load(1, 3, 5, true);

    EXPECT_EQ(log().Count(LogType::Warning,
                          "Obsolete in v4.4: The Load() loadFromResources parameter no longer does anything. Either "
                          "subclass the GameItems if you need custom data or call LoadData() on the GameItem "
                          "manually."),
              1);
    EXPECT_EQ(log().Count(LogType::Warning,
                          "Obsolete in v4.4: The Load() valueToUnlock parameter no longer does anything as the value "
                          "is loaded from the GameItem configuration files. Either call LoadAutomatic() or specify in "
                          "configuration files instead."),
              1);
    ASSERT_EQ(levels.Count(), 3u);
    Level* fromAsset = levels.GetItem(2);
    EXPECT_EQ(fromAsset->Name(), "Harbour");
    EXPECT_EQ(fromAsset->ValueToUnlock, 40);
    EXPECT_EQ(fromAsset->StarTotalCount, 4);
    EXPECT_EQ(fromAsset->CoinTarget, 12);
    EXPECT_TRUE(fromAsset->IsInitialised());
    // Changing a loaded level must not alter the shared asset, hence the comparison of pointers.
    EXPECT_NE(fromAsset, Engine::Resources::Load<Level>("Level/Level_2")) << "the item is a copy of the asset";
    for (int n : {1, 3}) {
        EXPECT_EQ(levels.GetItem(n)->ValueToUnlock, 10) << n;
        EXPECT_TRUE(levels.GetItem(n)->UnlockWithCoins) << n;
    }
    EXPECT_FALSE(levels.GetItem(1)->IsUnlocked()) << "nothing is unlocked automatically";

    LevelGameItemManager quiet;
    // Drops the two warnings logged above, so the count below reflects only the call that omits
    // the obsolete arguments.
    log().Clear();
    quiet.Load(1, 1);
    EXPECT_EQ(log().CountContaining(LogType::Warning, "Obsolete"), 0);
}

TEST_F(GameItemManagerTest, MasterWithOverridesNumbersFromOneAndUnlocksTheFirstUnlessItIsOverridden)
{
    StartGame();
    auto* master = Engine::Resources::Load<Level>("Level/Level_Master");
    auto* bonus = Engine::Resources::Load<Level>("Level/Level_Bonus");
    ASSERT_NE(master, nullptr);
    ASSERT_NE(bonus, nullptr);

    LevelGameItemManager levels;
    // The range only sets how many levels there are: 24 - 5 + 1 = 20, numbered 1 to 20. Override 5
    // applies to the new number 5, the fifth level, and not to the first one of the range.
    levels.LoadMasterWithOverrides(5, 24, master, {NumberedLevelReference{5, bonus}});
    ASSERT_EQ(levels.Count(), 20u);
    EXPECT_EQ(levels.Items().front()->Number(), 1);
    EXPECT_EQ(levels.Items().back()->Number(), 20);
    EXPECT_EQ(levels.GetItem(5)->ScoreTarget, 500);
    EXPECT_EQ(levels.GetItem(6)->ScoreTarget, 100);
    EXPECT_TRUE(levels.GetItem(1)->IsUnlocked());
    EXPECT_TRUE(levels.GetItem(1)->StartUnlocked);
    EXPECT_FALSE(levels.GetItem(2)->IsUnlocked());

    // The first manager stored level 1 as unlocked. Without this reset the later managers could
    // pick that up, and the closing check that the key is absent would fail.
    PreferencesFactory::DeleteAll();
    LevelGameItemManager firstOverridden;
    // The override is the master itself, so level 1 has the same configuration either way; merely
    // being listed is enough to prevent the automatic unlock.
    firstOverridden.LoadMasterWithOverrides(1, 3, master, {NumberedLevelReference{1, master}});
    EXPECT_FALSE(firstOverridden.GetItem(1)->IsUnlocked()) << "level 1 keeps what its configuration gives";

    LevelGameItemManager noOverrides;
    // An empty override list also skips the automatic unlock, unlike the first load, whose list
    // names only level 5.
    noOverrides.LoadMasterWithOverrides(1, 3, master, {});
    EXPECT_FALSE(noOverrides.GetItem(1)->IsUnlocked());
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L1.IsU"));
}

TEST_F(GameItemManagerTest, EmptyRangesAndEnumeration)
{
    StartGame();
    LevelGameItemManager empty;
    // An end below the start is an empty range: it logs a warning, and the calls below must cope
    // with having no items and no selection.
    empty.LoadAutomatic(1, 0, 10, false, true);
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_EQ(empty.Selected(), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Warning, "No Level items were loaded"), 1);
    empty.SelectNext();
    EXPECT_EQ(empty.Selected(), nullptr);
    EXPECT_EQ(empty.MinimumCoinsNeededToUnlock(), -1);

    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 4, 10, false, true);
    std::vector<int32_t> seen;
    auto enumerator = levels.GetEnumerator();
    // The manager exposes the position of the running walk, which is null until the first
    // MoveNext.
    EXPECT_EQ(levels.EnumeratorCurrent(), nullptr);
    while (enumerator.MoveNext()) {
        EXPECT_EQ(levels.BaseEnumeratorCurrent(), enumerator.Current());
        seen.push_back(levels.EnumeratorCurrent()->Number());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(levels.EnumeratorCurrent(), nullptr) << "cleared when finished";
    EXPECT_FALSE(enumerator.MoveNext());

    // A destroyed item ends the walk early.
    Engine::Object::DestroyImmediate(levels.GetItem(3));
    seen.clear();
    auto early = levels.GetEnumerator();
    while (early.MoveNext())
        seen.push_back(early.Current()->Number());
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(levels.BaseGetItem(2), levels.GetItem(2));
}

TEST_F(GameItemManagerTest, GenericItemsHaveAManagerWithoutMessages)
{
    StartGame();
    GameItemManager<GenericGameItem> items;
    items.LoadAutomatic(1, 3, 10, false, true);
    items.SetSelected(3);
    EXPECT_EQ(items.Selected()->Number(), 3);
    // The item type's name forms the last part of the key, so this selection doesn't collide with
    // the one for levels.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.SelectedGenericGameItem", -1), 3);
    // The inbox listens for level and player changes, so this shows that neither is sent for a
    // generic item.
    EXPECT_TRUE(Delivered().empty());
}
