/*
 * Checks the state that game items keep in memory, what they save to and load from the
 * preferences, and which messages their changes send. The fixture creates a messenger and a log
 * that listens to it, and its helpers make players and items wired to that messenger. Most tests
 * follow one path: seed the store if needed, initialise the item, change it, then look at the
 * stored keys or at the messages taken from the log. Stored values are read at initialisation, so
 * seeding has to come first, and changes reach the store only when UpdatePlayerPrefs is called.
 * Settings are the exception, as they are written at once.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Messages/CoinsChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/HighScoreChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/ScoreChangedMessage.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"
#include "Brantel/Messaging/Messenger.h"
#include "Brantel/Preferences/PlayerPrefsIntegration/PlayerPrefsHandler.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Resources.h"
#include "support/BrantelTest.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

using Brantel::GameStructure::Characters::ObjectModel::Character;
using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::GenericGameItems::ObjectModel::GenericGameItem;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Brantel::GameStructure::Worlds::ObjectModel::World;
using Brantel::Localisation::ObjectModel::LocalisableText;
using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::Messenger;
using Brantel::Preferences::PreferencesFactory;
namespace Msg = Brantel::GameStructure::GameItems::Messages;

namespace {

using Strings = std::vector<std::string>;

// Listens for every game item message and keeps "<Name>: <text>" of each delivered one.
struct MessageLog {
    // Holds what has been delivered since the last Take, in order of delivery.
    Strings entries;
    bool Record(BaseMessage& message)
    {
        entries.push_back(message.Name() + ": " + message.ToString());
        return false;
    }
    void ListenTo(Messenger& bus)
    {
        // The delegate keeps the address of this log, so the log must not be moved or copied
        // elsewhere while the bus can still deliver to it.
        const Brantel::Messaging::MessageListenerDelegate listener(this, &MessageLog::Record);
        // Listeners are added per message type, so a message class left out of this list would
        // never show up in Take. The list holds pointers because type_info objects cannot be
        // copied.
        for (const std::type_info* type :
             {&typeid(Msg::CoinsChangedMessage), &typeid(Msg::ScoreChangedMessage),
              &typeid(Msg::HighScoreChangedMessage), &typeid(Msg::CounterIntAmountChangedMessage),
              &typeid(Msg::CounterIntAmountBestChangedMessage), &typeid(Msg::CounterFloatAmountChangedMessage),
              &typeid(Msg::CounterFloatAmountBestChangedMessage)})
            bus.AddListener(*type, listener);
    }
    /// Delivers the queue and hands over what arrived.
    Strings Take(Messenger& bus)
    {
        // Messages wait in the bus until the queue is processed, so without this call the result
        // would miss the latest changes.
        bus.ProcessQueue();
        Strings taken;
        // Swapping with an empty list also resets entries, so two calls in a row never return the
        // same message twice.
        taken.swap(entries);
        return taken;
    }
};

// Gives each test a messenger, a listening log and factories for players and items.
class GameItemTest : public Testing::BrantelTest {
protected:
    GameItemTest() : BrantelTest({Testing::FixturePath("gameitems")}) {}

    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        // Made before the log starts listening and before any item is created, because the
        // factories hand this pointer to the items.
        bus = std::make_unique<Messenger>();
        messages.ListenTo(*bus);
    }

    // Each call creates a new object. Two players with the same number share their stored keys but
    // not their values in memory. The default configuration is fetched anew at each call, so it is
    // also right after a runtime restart.
    Player* MakePlayer(int32_t number = 0, GameConfiguration* configuration = GameConfiguration::Instance())
    {
        auto* player = Engine::ScriptableObject::CreateInstance<Player>();
        player->Initialise(configuration, nullptr, bus.get(), number, std::nullopt, std::nullopt, nullptr, 0);
        return player;
    }

    // Works for any item type with the common Initialise signature. Fields that Initialise reads,
    // such as StartUnlocked or Variables, cannot be set through this helper; tests that need them
    // create the item themselves.
    template <class T>
    T* Make(int32_t number, Player* player, GameConfiguration* configuration = GameConfiguration::Instance())
    {
        auto* item = Engine::ScriptableObject::CreateInstance<T>();
        item->Initialise(configuration, player, bus.get(), number, std::nullopt, std::nullopt, nullptr, 0);
        return item;
    }

    // Owned by the fixture; the items only receive the raw pointer.
    std::unique_ptr<Messenger> bus;
    // Tests read it through Take, which also discards what earlier set-up steps sent.
    MessageLog messages;
};

// Keys -------------------------------------------------------------------------------------

TEST_F(GameItemTest, ALevelKeepsItsBestValuesAndUnlockFlagUnderThePlayersPrefix)
{
    Player* player = MakePlayer(0);
    Level* level = Make<Level>(3, player);
    level->SetScore(7);
    level->AddCoins(4);
    level->GetCounter("Progress")->SetFloatAmount(0.5f);
    level->SetIsUnlocked(true);
    // The setters above change only the item in memory; this call writes the values to the store.
    level->UpdatePlayerPrefs();

    // The key reads from left to right as player 0, level 3, value. The default of -1 cannot be
    // mistaken for a stored 0, so a missing key makes the check fail.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.HS", -1), 7);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.CIH.Coins", -1), 4);
    EXPECT_FLOAT_EQ(PreferencesFactory::GetFloat("P0.L3.ProgressBest", -1), 0.5f);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.IsU", -1), 1);
    // A level keeps only its best values, so its running score and amounts must leave no key. The
    // shared high score was never set and so is not written either.
    for (const char* unsaved : {"P0.L3.TotalScore", "P0.L3.CI.Coins", "P0.L3.CF.Progress", "L3.HSLP", "L3.HSLPN"})
        EXPECT_FALSE(PreferencesFactory::HasKey(unsaved)) << unsaved;
    // The full key holds the item's own prefix only; the P0 part in the stored keys comes from the
    // player.
    EXPECT_EQ(level->FullKey("Stars"), "L3.Stars");

    // Saved before the restart so that the values outlive the runtime. The pointers from before
    // the restart are not used again; a new level with the same numbers reads the keys back.
    PreferencesFactory::Save();
    RestartRuntime();
    Level* again = Make<Level>(3, MakePlayer(0));
    EXPECT_EQ(again->Score(), 0) << "the current score is not kept";
    EXPECT_EQ(again->HighScore(), 7);
    // Loading sets the old high score to the stored one too, so a fresh level does not look as if
    // it had just beaten its record.
    EXPECT_EQ(again->OldHighScore(), 7);
    EXPECT_EQ(again->GetCounter("Coins")->IntAmountBest(), 4);
    EXPECT_TRUE(again->IsUnlocked());
    EXPECT_FALSE(again->IsUnlockedAnimationShown());
}

TEST_F(GameItemTest, APlayerKeepsItsAmountsAndUnlockFlagUnderItsOwnPrefix)
{
    Player* player = MakePlayer(0);
    player->AddPoints(12);
    // The stored 2 below means that Lives started at 3.
    player->GetCounter("Lives")->Decrease(1);
    player->SetIsUnlocked(true);
    player->UpdatePlayerPrefs();

    // Here the running score itself is stored, unlike a level's, which starts again at 0 after a
    // restart.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.TotalScore", -1), 12);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.HS", -1), 12);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.Lives", -1), 2);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.IsU", -1), 1);
    EXPECT_EQ(player->FullKey("Stars"), "P0.Stars");

    PreferencesFactory::Save();
    RestartRuntime();
    Player* again = MakePlayer(0);
    EXPECT_EQ(again->Score(), 12);
    EXPECT_EQ(again->GetCounter("Lives")->IntAmount(), 2);
    EXPECT_TRUE(again->IsUnlocked());
    // Player 1 has the prefix P1, so the 12 points stored under P0 do not reach it.
    Player* other = MakePlayer(1);
    EXPECT_EQ(other->Score(), 0) << "another player has keys of its own";
}

TEST_F(GameItemTest, AStartUnlockedItemIgnoresTheStoreAndSavesItselfAsUnlocked)
{
    // The store says locked for both flags, so an unlocked result below can only come from
    // StartUnlocked.
    PreferencesFactory::SetInt("P0.L3.IsU", 0);
    PreferencesFactory::SetInt("P0.L3.IsUAS", 0);
    Player* player = MakePlayer(0);
    auto* level = Engine::ScriptableObject::CreateInstance<Level>();
    // Has to be set before Initialise, which decides the unlock state; this is why the level is
    // not created through Make.
    level->StartUnlocked = true;
    level->Initialise(GameConfiguration::Instance(), player, bus.get(), 3, std::nullopt, std::nullopt, nullptr, 0);

    EXPECT_TRUE(level->IsUnlocked());
    EXPECT_TRUE(level->IsUnlockedAnimationShown());
    level->UpdatePlayerPrefs();
    // Saving replaces the seeded 0 with 1, so the store then agrees with the item.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.IsU", -1), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.IsUAS", -1), 1);
}

TEST_F(GameItemTest, SavingALockedItemDeletesItsUnlockKeys)
{
    PreferencesFactory::SetInt("P0.L3.IsU", 1);
    PreferencesFactory::SetInt("P0.L3.IsUAS", 1);
    Level* level = Make<Level>(3, MakePlayer(0));
    // Shows that the flags really were loaded as set, so their later absence is the work of the
    // save.
    ASSERT_TRUE(level->IsUnlocked());
    ASSERT_TRUE(level->IsUnlockedAnimationShown());

    level->SetIsUnlocked(false);
    level->SetIsUnlockedAnimationShown(false);
    level->UpdatePlayerPrefs();
    // A locked state is stored as no key at all and not as 0.
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L3.IsU"));
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L3.IsUAS"));
}

TEST_F(GameItemTest, TheLocalPlayersHighScoreIsSharedByPlayersAndWrittenOnlyWhenSet)
{
    // With nothing stored the score is 0 and the player number is -1, as 0 would name a real
    // player.
    Level* fresh = Make<Level>(3, MakePlayer(0));
    EXPECT_EQ(fresh->HighScoreLocalPlayers(), 0);
    EXPECT_EQ(fresh->HighScoreLocalPlayersPlayerNumber(), -1);
    fresh->UpdatePlayerPrefs();
    EXPECT_FALSE(PreferencesFactory::HasKey("L3.HSLP"));
    EXPECT_FALSE(PreferencesFactory::HasKey("L3.HSLPN"));

    // These two keys have no player part, so whichever player the level belongs to reads the same
    // values. The level of player 1 below picks them up.
    PreferencesFactory::SetInt("L3.HSLP", 90);
    PreferencesFactory::SetInt("L3.HSLPN", 1);
    Level* ofPlayer1 = Make<Level>(3, MakePlayer(1));
    EXPECT_EQ(ofPlayer1->HighScoreLocalPlayers(), 90);
    EXPECT_EQ(ofPlayer1->OldHighScoreLocalPlayers(), 90);
    EXPECT_EQ(ofPlayer1->HighScoreLocalPlayersPlayerNumber(), 1);
    ofPlayer1->SetHighScoreLocalPlayers(120);
    // The holder of the score may differ from the level's own player: a level of player 1 stores 0
    // here.
    ofPlayer1->SetHighScoreLocalPlayersPlayerNumber(0);
    ofPlayer1->UpdatePlayerPrefs();
    EXPECT_EQ(PreferencesFactory::GetInt("L3.HSLP", -1), 120);
    EXPECT_EQ(PreferencesFactory::GetInt("L3.HSLPN", -1), 0);
}

// Records writes and deletions, in order, and passes everything on to the real store.
class WriteOrderPreferences : public Brantel::Preferences::PlayerPrefsIntegration::PlayerPrefsHandler {
public:
    // Not owned. It must be set before the first write, as the overrides use it without a check.
    Strings* calls = nullptr;
    // The optional save flag is handed on unchanged, so recording does not alter when the real
    // store saves.
    void SetInt(const std::string& k, int32_t v, std::optional<bool> s) override
    {
        calls->push_back(fmt::format("SetInt {} {}", k, v));
        PlayerPrefsHandler::SetInt(k, v, s);
    }
    // A float is written in its shortest form, so 0.0f appears as "0" in the expected list.
    void SetFloat(const std::string& k, float v, std::optional<bool> s) override
    {
        calls->push_back(fmt::format("SetFloat {} {}", k, v));
        PlayerPrefsHandler::SetFloat(k, v, s);
    }
    void SetString(const std::string& k, const std::string& v, std::optional<bool> s) override
    {
        calls->push_back(fmt::format("SetString {} {}", k, v));
        PlayerPrefsHandler::SetString(k, v, s);
    }
    // Deletions go into the same list as writes, which lets a test check their order against each
    // other.
    void DeleteKey(const std::string& k, std::optional<bool> s) override
    {
        calls->push_back("DeleteKey " + k);
        PlayerPrefsHandler::DeleteKey(k, s);
    }
};

TEST_F(GameItemTest, SavingWritesUnlockFlagsLocalHighScoreVariablesThenCountersInListOrder)
{
    Player* player = MakePlayer(0);
    auto* level = Engine::ScriptableObject::CreateInstance<Level>();
    Brantel::GameStructure::Variables::ObjectModel::IntVariable keys;
    keys.Tag = "Keys";
    keys.DefaultValue = 2;
    keys.PersistChanges = true;
    // Added before Initialise so that the variable is in the list when the level loads its values.
    level->Variables.IntVariables.push_back(keys);
    level->Initialise(GameConfiguration::Instance(), player, bus.get(), 3, std::nullopt, std::nullopt, nullptr, 0);
    level->SetIsUnlocked(true);
    level->SetHighScoreLocalPlayers(40);

    Strings calls;
    auto recording = std::make_unique<WriteOrderPreferences>();
    // The pointer is set while the recorder is still at hand, since the next line gives its
    // ownership away.
    recording->calls = &calls;
    // Installed only after the level is initialised and changed, so the list holds just what
    // UpdatePlayerPrefs does.
    PreferencesFactory::SetInstance(std::move(recording));
    level->UpdatePlayerPrefs();

    // The unlocked flag is set and so written, while the animation flag is not and so is deleted.
    // The variable is saved with its default of 2 although nobody changed it, and a best amount of
    // 0 is written and not dropped.
    EXPECT_EQ(calls, (Strings{"SetInt P0.L3.IsU 1", "DeleteKey P0.L3.IsUAS", "SetInt L3.HSLP 40", "SetInt P0.L3.Keys 2",
                              "SetInt P0.L3.CIH.Coins 0", "SetInt P0.L3.HS 0", "SetFloat P0.L3.ProgressBest 0",
                              "DeleteKey P0.L3.SW", "DeleteKey P0.L3.TimeBest"}));
}

// Names ------------------------------------------------------------------------------------

struct NameCase {
    // Used as the end of the test's name, so it may contain only letters, digits and underscores.
    const char* name;
    int32_t number;
    // An empty optional means that no text is passed to Initialise, which is not the same as a
    // localised text without a key.
    std::optional<LocalisableText> localisableName;
    std::optional<LocalisableText> localisableDescription;
    std::optional<std::string> expectedName;
    std::optional<std::string> expectedDescription;
    // Found by the test framework through the argument's type; a failure then shows the case name
    // and not the raw bytes of the struct.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the messenger fixture with a case parameter, so MakePlayer and bus are available to the
// parameterised test.
class GameItemNames : public GameItemTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GameItemNames, FallBackByKindAndNumberWhenLocalisedWithoutAKey)
{
    const NameCase& c = GetParam();
    Player* player = MakePlayer(0);
    auto* level = Engine::ScriptableObject::CreateInstance<Level>();
    level->Initialise(GameConfiguration::Instance(), player, bus.get(), c.number, c.localisableName,
                      c.localisableDescription, nullptr, 0);
    // The expected values are optionals, so an absent name and an empty one would count as
    // different results.
    EXPECT_EQ(level->Name(), c.expectedName);
    EXPECT_EQ(level->Description(), c.expectedDescription);
}

// A localised text that names no key, which sends the level to the keys built from its own kind
// and number.
const LocalisableText kNoKey = LocalisableText::CreateLocalised();

// Level 5 has text for its name and gives "Rocket Garden", while level 3 has none and falls back
// to "Level 3". A description without text gives its key instead, "L3.Desc", and so does an
// explicit key without text, "Missing.Key".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameItemNames,
    ::testing::Values(NameCase{"NoTextUnderTheItemsKeys", 3, kNoKey, kNoKey, "Level 3", "L3.Desc"},
                      NameCase{"TextUnderTheItemsNameKey", 5, kNoKey, kNoKey, "Rocket Garden", "L5.Desc"},
                      NameCase{"PlainTexts", 3, LocalisableText::CreateNonLocalised("Meadow"),
                               LocalisableText::CreateNonLocalised("Green"), "Meadow", "Green"},
                      NameCase{"KeysWithAndWithoutText", 3, LocalisableText::CreateLocalised("Title.Ship"),
                               LocalisableText::CreateLocalised("Missing.Key"), "Ship", "Missing.Key"},
                      NameCase{"NoneGivenBecomesEmptyPlainText", 3, std::nullopt, std::nullopt, "", ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GameItemTest, TextFormIsKindAndNumber)
{
    EXPECT_EQ(Make<Level>(3, MakePlayer(0))->ToString(), "Level 3");
    EXPECT_EQ(GameItem::TextOf(nullptr), "None");
    // The plain base type takes its identifiers from the last two arguments of Initialise:
    // "Gadget" with number 2 gives the text "Gadget 2", and "G" gives keys that begin with "G2.".
    auto* custom = Engine::ScriptableObject::CreateInstance<GameItem>();
    custom->Initialise(GameConfiguration::Instance(), MakePlayer(0), bus.get(), 2, std::nullopt, std::nullopt, nullptr,
                       0, "Gadget", "G");
    EXPECT_EQ(custom->ToString(), "Gadget 2");
    EXPECT_EQ(custom->FullKey("X"), "G2.X");
}

TEST_F(GameItemTest, KindsAnswerTheirOwnIdentifiersWhateverInitialisationGives)
{
    Player* player = MakePlayer(0);
    // Pairs an item with the long identifier used in texts and the short one used in keys.
    struct Case {
        GameItem* item;
        const char* base;
        const char* prefs;
    };
    const Case cases[] = {{player, "Player", "P"},
                          {Engine::ScriptableObject::CreateInstance<Level>(), "Level", "L"},
                          {Engine::ScriptableObject::CreateInstance<World>(), "World", "W"},
                          {Engine::ScriptableObject::CreateInstance<Character>(), "Character", "C"},
                          {Engine::ScriptableObject::CreateInstance<GenericGameItem>(), "GenericGameItem", "GGI"}};
    for (const Case& c : cases) {
        // The player is already initialised and serves as the parent of the others, so it is left
        // out here. The rest are given "Other" and "O", which their own identifiers must override.
        if (c.item != player)
            c.item->Initialise(GameConfiguration::Instance(), player, bus.get(), 4, std::nullopt, std::nullopt, nullptr,
                               0, "Other", "O");
        EXPECT_EQ(c.item->IdentifierBase(), c.base);
        EXPECT_EQ(c.item->IdentifierBasePrefs(), c.prefs);
        // A player has 4 counters, a level 3 and the other kinds 2. The comparison goes through
        // std::string because comparing the bare pointers would not compare the text.
        EXPECT_EQ(c.item->Counters().size(), std::string(c.base) == "Player"  ? 4u
                                             : std::string(c.base) == "Level" ? 3u
                                                                              : 2u)
            << c.base;
    }
}

// Messages ---------------------------------------------------------------------------------

TEST_F(GameItemTest, ANewBestScoreSendsScoreCounterHighScoreThenCounterBestMessages)
{
    // Stored before the world is made, as the best score is read during initialisation. The 10 set
    // next stays below 12 and so makes no new best.
    PreferencesFactory::SetInt("P0.W2.HS", 12);
    World* world = Make<World>(2, MakePlayer(0));
    world->SetScore(10);
    // Throws away the messages of the set-up, so the next Take holds only what AddPoints caused.
    messages.Take(*bus);

    // 10 + 5 = 15 passes the stored best of 12, so the best messages name 12 as the old value
    // while the score messages name 10.
    world->AddPoints(5);
    EXPECT_EQ(messages.Take(*bus),
              (Strings{"ScoreChangedMessage: GameItem Type World, GameItem Number 2, New Score 15, Old Score 10",
                       "CounterIntAmountChangedMessage: GameItem Type World, GameItem Number 2, Counter Score, New "
                       "Amount 15, Old Amount 10",
                       "HighScoreChangedMessage: GameItem Type World, GameItem Number 2, New High Score 15, Old High "
                       "Score 12",
                       "CounterIntAmountBestChangedMessage: GameItem Type World, GameItem Number 2, Counter Score, "
                       "New Amount 15, Old Amount 12"}));
    EXPECT_EQ(world->HighScore(), 15);

    // The score falls to 14 and the best stays at 15, so the two best messages are absent.
    world->RemovePoint();
    EXPECT_EQ(messages.Take(*bus),
              (Strings{"ScoreChangedMessage: GameItem Type World, GameItem Number 2, New Score 14, Old Score 15",
                       "CounterIntAmountChangedMessage: GameItem Type World, GameItem Number 2, Counter Score, New "
                       "Amount 14, Old Amount 15"}));
}

TEST_F(GameItemTest, CoinsAndOtherCountersSendTheirMessages)
{
    Character* character = Make<Character>(1, MakePlayer(0));
    character->AddCoin();
    // Only one coin is there, so removing five stops at 0. The message gives the amount really
    // reached, 0 from 1, and not the -4 that plain subtraction would give.
    character->RemoveCoins(5);
    EXPECT_EQ(messages.Take(*bus),
              (Strings{"CoinsChangedMessage: GameItem Type Character, GameItem Number 1, New Coins 1, Old Coins 0",
                       "CounterIntAmountChangedMessage: GameItem Type Character, GameItem Number 1, Counter Coins, "
                       "New Amount 1, Old Amount 0",
                       "CounterIntAmountBestChangedMessage: GameItem Type Character, GameItem Number 1, Counter "
                       "Coins, New Amount 1, Old Amount 0",
                       "CoinsChangedMessage: GameItem Type Character, GameItem Number 1, New Coins 0, Old Coins 1",
                       "CounterIntAmountChangedMessage: GameItem Type Character, GameItem Number 1, Counter Coins, "
                       "New Amount 0, Old Amount 1"}));
    EXPECT_EQ(character->Coins(), 0) << "clamped at the minimum";

    Level* level = Make<Level>(1, MakePlayer(0));
    // A float counter sends its own pair of message types and has no extra message as coins and
    // score do. The amount 0.25 is exact in binary, so its text form is exact too.
    level->GetCounter("Progress")->SetFloatAmount(0.25f);
    EXPECT_EQ(messages.Take(*bus),
              (Strings{"CounterFloatAmountChangedMessage: GameItem Type Level, GameItem Number 1, Counter Progress, "
                       "New Amount 0.25, Old Amount 0",
                       "CounterFloatAmountBestChangedMessage: GameItem Type Level, GameItem Number 1, Counter "
                       "Progress, New Amount 0.25, Old Amount 0"}));
}

TEST_F(GameItemTest, LoadingFromTheStoreSendsNothing)
{
    // The values are non-zero on purpose: loading them changes the counters from their starting
    // amounts, which would be the occasion for a stray message.
    PreferencesFactory::SetInt("P0.TotalCoins", 50);
    PreferencesFactory::SetInt("P0.TotalScore", 30);
    PreferencesFactory::SetInt("P0.HS", 80);
    PreferencesFactory::SetFloat("P0.Health", 0.5f);
    PreferencesFactory::SetInt("P0.L2.HS", 9);
    Player* player = MakePlayer(0);
    Level* level = Make<Level>(2, player);
    // Proves that the values did arrive; without this an empty queue could also mean that nothing
    // was loaded.
    ASSERT_EQ(player->Coins(), 50);
    ASSERT_EQ(player->HighScore(), 80);
    ASSERT_EQ(level->HighScore(), 9);
    // Looks at the queue before anything processes it, so a message that was merely waiting would
    // be noticed.
    EXPECT_EQ(bus->QueuedCount(), 0u);

    player->AddCoins(1);
    EXPECT_EQ(messages.Take(*bus),
              (Strings{"CounterIntAmountChangedMessage: GameItem Type Player, GameItem Number 0, Counter Coins, New "
                       "Amount 51, Old Amount 50",
                       "CounterIntAmountBestChangedMessage: GameItem Type Player, GameItem Number 0, Counter Coins, "
                       "New Amount 51, Old Amount 0"}))
        << "once initialised, changes are reported (no best coins were stored, so the loaded best is 0); a "
           "player's own coins message replaces the generic one";
}

TEST_F(GameItemTest, WithoutAMessengerChangesStillApply)
{
    auto* world = Engine::ScriptableObject::CreateInstance<World>();
    // The world gets no messenger, while its player still has one. The empty queue below shows
    // that the world does not send through its player's messenger instead.
    world->Initialise(GameConfiguration::Instance(), MakePlayer(0), nullptr, 1, std::nullopt, std::nullopt, nullptr, 0);
    world->AddPoints(3);
    EXPECT_EQ(world->Score(), 3);
    EXPECT_EQ(bus->QueuedCount(), 0u);
}

// Missing counters -------------------------------------------------------------------------

TEST_F(GameItemTest, AListWithoutCoinsOrScoreLeavesThemAbsentWithOneWarningEach)
{
    // A configuration of its own, so the shared instance that the player uses keeps its usual
    // counters.
    auto* configuration = Engine::ScriptableObject::CreateInstance<GameConfiguration>();
    CounterConfiguration stars;
    stars.Name = "Stars";
    // Replaces the whole list of world counters, which leaves Stars as the only one.
    configuration->WorldCounterConfiguration = {stars};
    World* world = Make<World>(1, MakePlayer(0), configuration);

    // The exact text is counted, so a warning repeated at each later access would not pass as one
    // if it came before this point.
    EXPECT_EQ(log().Count(Engine::LogType::Warning,
                          "World 1 has no counter named \"Coins\": it reads 0 and changes to it are ignored"),
              1)
        << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Warning,
                          "World 1 has no counter named \"Score\": it reads 0 and changes to it are ignored"),
              1)
        << log().Dump();
    // These calls find no counter to act on: they must neither fail nor queue a message, and the
    // values go on reading 0.
    world->AddCoins(5);
    world->SetScore(9);
    world->AddPoint();
    EXPECT_EQ(world->Coins(), 0);
    EXPECT_EQ(world->Score(), 0);
    EXPECT_EQ(world->HighScore(), 0);
    EXPECT_EQ(bus->QueuedCount(), 0u);
    EXPECT_EQ(world->GetCounterIndex("Stars"), 0);
    // Both an unknown name and an index below the list give null, so callers have to check before
    // using the result.
    EXPECT_EQ(world->GetCounter("Coins"), nullptr);
    EXPECT_EQ(world->GetCounter(-1), nullptr);

    // Going from 0 to 2 is also a new best, so two messages arrive: one for the amount and one for
    // the best amount.
    world->GetCounter("Stars")->Increase(2);
    EXPECT_EQ(messages.Take(*bus).size(), 2u) << "the counter it has still reports";
}

TEST_F(GameItemTest, WithoutAConfigurationAnItemHasNoCounters)
{
    auto* item = Engine::ScriptableObject::CreateInstance<GenericGameItem>();
    // Only the item lacks a configuration; its player is made with the usual one.
    item->Initialise(nullptr, MakePlayer(0), bus.get(), 1, std::nullopt, std::nullopt, nullptr, 0);
    EXPECT_TRUE(item->Counters().empty());
    EXPECT_TRUE(item->IsInitialised());
    // One warning for each of the two missing standard counters, coins and score. Initialisation
    // still completes.
    EXPECT_EQ(log().Count(Engine::LogType::Warning), 2) << log().Dump();
}

// Settings ---------------------------------------------------------------------------------

TEST_F(GameItemTest, SettingsResolveThroughThePlayerAndDefaultsDeleteTheKey)
{
    Player* player = MakePlayer(0);
    Level* level = Make<Level>(3, player);

    // The last argument is the default. 5 differs from 0, so the key is written, and no
    // UpdatePlayerPrefs is needed for it.
    level->SetSetting("Int", 5, 0);
    level->SetSetting("Bool", true, false);
    level->SetSetting("Text", std::optional<std::string>("hi"), std::nullopt);
    level->SetSettingFloat("Float", 0.5f, 0.0f);
    // The same setting name as the level's. The prefixes P0. and P0.L3. keep them apart, so 7 and
    // 5 stand side by side.
    player->SetSetting("Int", 7, 0);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.Int", -1), 5);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.Bool", -1), 1);
    EXPECT_EQ(PreferencesFactory::GetString("P0.L3.Text", "?"), "hi");
    EXPECT_FLOAT_EQ(PreferencesFactory::GetFloat("P0.L3.Float", -1), 0.5f);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.Int", -1), 7);

    EXPECT_EQ(level->GetSettingInt("Int", 0), 5);
    EXPECT_TRUE(level->GetSettingBool("Bool", false));
    EXPECT_EQ(level->GetSettingString("Text", std::nullopt), "hi");
    EXPECT_FLOAT_EQ(level->GetSettingFloat("Float", 0), 0.5f);
    EXPECT_EQ(player->GetSettingInt("Int", 0), 7);

    // Setting a value equal to the given default removes the key, even where another value was
    // stored before.
    level->SetSetting("Int", 0, 0);
    level->SetSetting("Bool", false, false);
    level->SetSetting("Text", std::optional<std::string>("x"), std::optional<std::string>("x"));
    // The sum is the next float above 1, about 0.00000012 away, so an exact comparison would store
    // it. The key has to go all the same, which means that floats are compared with a tolerance.
    level->SetSettingFloat("Float", 1.0f + 1e-7f, 1.0f);
    for (const char* key : {"P0.L3.Int", "P0.L3.Bool", "P0.L3.Text", "P0.L3.Float"})
        EXPECT_FALSE(PreferencesFactory::HasKey(key)) << key;

    // With the key gone, the caller's default comes back, whether it is absent or a text.
    EXPECT_EQ(level->GetSettingString("Text", std::nullopt), std::nullopt);
    EXPECT_EQ(level->GetSettingString("Text", "fallback"), "fallback");
    level->SetSetting("Text", std::optional<std::string>(""), std::nullopt);
    EXPECT_EQ(level->GetSettingString("Text", std::nullopt), "") << "an empty text is not an absent one";
}

TEST_F(GameItemTest, ABoolSettingIsSetOnlyByTheInt1)
{
    Level* level = Make<Level>(3, MakePlayer(0));
    EXPECT_TRUE(level->GetSettingBool("Flag", true)) << "absent: the default";
    EXPECT_FALSE(level->GetSettingBool("Flag", false));
    // A key is present, so the default of true is not used, and 2 does not count as true either.
    PreferencesFactory::SetInt("P0.L3.Flag", 2);
    EXPECT_FALSE(level->GetSettingBool("Flag", true));
    PreferencesFactory::SetInt("P0.L3.Flag", 1);
    EXPECT_TRUE(level->GetSettingBool("Flag", false));
}

} // namespace
