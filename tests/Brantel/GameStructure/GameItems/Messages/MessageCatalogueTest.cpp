/*
 * Builds the game's messages by hand and checks their names, their texts and what they keep after
 * the objects they refer to change or disappear. The fixture creates player 0 and then makes the
 * other items with that player as an argument, so items and counters are real objects while the
 * messages themselves are never sent. One test walks a table of messages with their exact strings.
 * The other changes and destroys the items afterwards, which separates the amounts copied at
 * creation from the references that follow the live object.
 */
#include "Brantel/GameStructure/Characters/Messages/CharacterChangedMessage.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Messages/CoinsChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/HighScoreChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/ScoreChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelCoinsChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelEndedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelHighScoreChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelPausedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelResumedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelScoreChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelStartedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/StarsWonMessage.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Players/Messages/CustomNameChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/GameWonMessage.h"
#include "Brantel/GameStructure/Players/Messages/HealthChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/LivesChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerHighScoreChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerScoreChangedMessage.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/Worlds/Messages/WorldChangedMessage.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"
#include "support/BrantelTest.h"

#include <memory>
#include <optional>
#include <string>

using namespace Brantel::GameStructure;
using Brantel::Messaging::BaseMessage;
using Game::ObjectModel::GameConfiguration;

namespace {

class MessageCatalogue : public Testing::BrantelTest {
protected:
    // Creates an item and initialises it by hand with just a configuration, the player and a
    // number. Names such as "Level 3" in the expected texts therefore come from the type and the
    // number, since no name is given.
    template <class T>
    T* Make(int32_t number)
    {
        auto* item = Engine::ScriptableObject::CreateInstance<T>();
        item->Initialise(GameConfiguration::Instance(), player, nullptr, number, std::nullopt, std::nullopt, nullptr,
                         0);
        return item;
    }
    void SetUp() override
    {
        // The base set-up runs first because Make needs the configuration instance and the ability
        // to create objects.
        BrantelTest::SetUp();
        // The field is still null while this call runs, so player 0 is initialised without a
        // player, and items made later receive this one.
        player = Make<Players::ObjectModel::Player>(0);
    }
    Players::ObjectModel::Player* player = nullptr;
};

TEST_F(MessageCatalogue, EachMessageHasItsShortNameAndFixedText)
{
    // A second player, needed so that the player change message has two different names to print.
    auto* player1 = Make<Players::ObjectModel::Player>(1);
    auto* level = Make<Levels::ObjectModel::Level>(3);
    auto* level4 = Make<Levels::ObjectModel::Level>(4);
    auto* world = Make<Worlds::ObjectModel::World>(2);
    auto* character = Make<Characters::ObjectModel::Character>(1);
    GameItems::ObjectModel::Counter& coins = *player->GetCounter("Coins");
    // The counter messages below are given the old amount and read the new one from the counter
    // when they are made, so the amounts have to be set before the table is built. Raising coins
    // from 0 to 15 also raises the best amount to 15.
    coins.SetIntAmount(15);
    GameItems::ObjectModel::Counter& health = *player->GetCounter("Health");
    health.SetFloatAmount(0.75f);
    GameItems::ObjectModel::Counter& progress = *level->GetCounter("Progress");
    // Progress goes up to 0.5 and takes its best amount with it, so the message about the best
    // also prints 0.5.
    progress.SetFloatAmount(0.5f);

    struct Case {
        // Held through the base class, so one table can mix message types and the checks go
        // through the virtual Name and ToString.
        std::shared_ptr<BaseMessage> message;
        std::string name;
        std::string text;
    };
    namespace GM = GameItems::Messages;
    namespace PM = Players::Messages;
    namespace LM = Levels::Messages;
    // Constructors take the new value before the old one, and the texts print them in that order.
    // Whole floats print without decimals, so 1.0f becomes "1". A null item prints as "None", but
    // an absent custom name prints as nothing, which leaves a trailing space after "Old Name".
    // Level messages that print a name read "Level Level 3", while those with amounts print just
    // the number. LevelEndedMessage does not mention its won flag in the text.
    const Case cases[] = {
        {std::make_shared<GM::CoinsChangedMessage>(world, 7, 2), "CoinsChangedMessage",
         "GameItem Type World, GameItem Number 2, New Coins 7, Old Coins 2"},
        {std::make_shared<GM::ScoreChangedMessage>(character, 20, 5), "ScoreChangedMessage",
         "GameItem Type Character, GameItem Number 1, New Score 20, Old Score 5"},
        {std::make_shared<GM::HighScoreChangedMessage>(world, 30, 25), "HighScoreChangedMessage",
         "GameItem Type World, GameItem Number 2, New High Score 30, Old High Score 25"},
        {std::make_shared<GM::CounterIntAmountChangedMessage>(player, coins, 10), "CounterIntAmountChangedMessage",
         "GameItem Type Player, GameItem Number 0, Counter Coins, New Amount 15, Old Amount 10"},
        {std::make_shared<GM::CounterIntAmountBestChangedMessage>(player, coins, 12),
         "CounterIntAmountBestChangedMessage",
         "GameItem Type Player, GameItem Number 0, Counter Coins, New Amount 15, Old Amount 12"},
        {std::make_shared<GM::CounterFloatAmountChangedMessage>(player, health, 1.0f),
         "CounterFloatAmountChangedMessage",
         "GameItem Type Player, GameItem Number 0, Counter Health, New Amount 0.75, Old Amount 1"},
        {std::make_shared<GM::CounterFloatAmountBestChangedMessage>(level, progress, 0.25f),
         "CounterFloatAmountBestChangedMessage",
         "GameItem Type Level, GameItem Number 3, Counter Progress, New Amount 0.5, Old Amount 0.25"},
        {std::make_shared<PM::PlayerChangedMessage>(player1, player), "PlayerChangedMessage",
         "New Player Player 1, Old Player Player 0"},
        {std::make_shared<PM::PlayerChangedMessage>(player, nullptr), "PlayerChangedMessage",
         "New Player Player 0, Old Player None"},
        {std::make_shared<PM::PlayerCoinsChangedMessage>(player, 15, 10), "PlayerCoinsChangedMessage",
         "New Coins 15, Old Coins 10"},
        {std::make_shared<PM::PlayerScoreChangedMessage>(player, 3, 1), "PlayerScoreChangedMessage",
         "New Score 3, Old Score 1"},
        {std::make_shared<PM::PlayerHighScoreChangedMessage>(player, 40, 35), "PlayerHighScoreChangedMessage",
         "New High Score 40, Old High Score 35"},
        {std::make_shared<PM::LivesChangedMessage>(2, 3), "LivesChangedMessage", "New Lives 2, Old Lives 3"},
        {std::make_shared<PM::HealthChangedMessage>(0.5f, 1.0f), "HealthChangedMessage",
         "New Health 0.5, Old Health 1"},
        {std::make_shared<PM::CustomNameChangedMessage>("Ann", std::nullopt), "CustomNameChangedMessage",
         "New Name Ann, Old Name "},
        {std::make_shared<PM::GameWonMessage>(), "GameWonMessage", "GameWonMessage"},
        {std::make_shared<LM::LevelChangedMessage>(level4, level), "LevelChangedMessage",
         "New Level Level 4, Old Level Level 3"},
        {std::make_shared<LM::LevelCoinsChangedMessage>(level, 4, 1), "LevelCoinsChangedMessage",
         "Level 3, New Coins 4, Old Coins 1"},
        {std::make_shared<LM::LevelScoreChangedMessage>(level, 15, 10), "LevelScoreChangedMessage",
         "Level 3, New Score 15, Old Score 10"},
        {std::make_shared<LM::LevelHighScoreChangedMessage>(level, 15, 12), "LevelHighScoreChangedMessage",
         "Level 3, New High Score 15, Old High Score 12"},
        {std::make_shared<LM::StarsWonMessage>(level, 7, 5), "StarsWonMessage",
         "Level 3, New Stars Won 7, Old Stars Won 5"},
        {std::make_shared<LM::LevelStartedMessage>(level), "LevelStartedMessage", "Level Level 3"},
        {std::make_shared<LM::LevelEndedMessage>(level, true), "LevelEndedMessage", "Level Level 3"},
        {std::make_shared<LM::LevelPausedMessage>(level), "LevelPausedMessage", "Level Level 3"},
        {std::make_shared<LM::LevelResumedMessage>(level), "LevelResumedMessage", "Level Level 3"},
        {std::make_shared<Worlds::Messages::WorldChangedMessage>(world, nullptr), "WorldChangedMessage",
         "New World World 2, Old World None"},
        {std::make_shared<Characters::Messages::CharacterChangedMessage>(character, character),
         "CharacterChangedMessage", "New Character Character 1, Old Character Character 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message->Name(), c.name);
        // The name is added to the failure output because the loop has no trace of which row it is
        // at.
        EXPECT_EQ(c.message->ToString(), c.text) << c.name;
    }
}

TEST_F(MessageCatalogue, FieldsHoldTheLiveItemsAndTheValuesGiven)
{
    auto* level = Make<Levels::ObjectModel::Level>(3);
    GameItems::ObjectModel::Counter& coins = *player->GetCounter("Coins");
    coins.SetIntAmount(15);
    const GameItems::Messages::CounterIntAmountChangedMessage changed(player, coins, 10);
    EXPECT_EQ(changed.GameItem(), player);
    // Compares addresses, so a message holding a copy of the counter would fail even with equal
    // amounts.
    EXPECT_EQ(changed.Counter(), &coins);
    EXPECT_EQ(changed.NewAmount(), 15) << "read from the counter when made";
    EXPECT_EQ(changed.OldAmount(), 10);
    // The counter moves on to 99 while the message stays at 15, so a handler that runs later still
    // sees the change it was told about.
    coins.SetIntAmount(99);
    EXPECT_EQ(changed.NewAmount(), 15) << "and kept afterwards";

    const Levels::Messages::LevelEndedMessage ended(level, true);
    EXPECT_EQ(ended.Level(), level);
    EXPECT_TRUE(ended.Won());
    // An empty new name and an absent old name look the same in the text, so the fields are
    // checked to keep the two apart.
    const Players::Messages::CustomNameChangedMessage renamed(std::string(""), std::nullopt);
    EXPECT_EQ(renamed.NewName(), "");
    EXPECT_EQ(renamed.OldName(), std::nullopt);

    // The level has no name of its own, so its displayed name follows the number and changes from
    // "Level 3" to "Level 8".
    level->SetNumber(8);
    EXPECT_EQ(Levels::Messages::LevelStartedMessage(level).ToString(), "Level Level 8") << "the live item";
    // The message was made while the level was alive. After the destruction it has to report null
    // and print "None" and must not hand out a dangling pointer.
    Engine::Object::DestroyImmediate(level);
    EXPECT_EQ(ended.Level(), nullptr);
    EXPECT_EQ(ended.ToString(), "Level None");
    // The counter belongs to the player, so destroying the player must clear the counter reference
    // in the message as well as the item.
    Engine::Object::DestroyImmediate(player);
    EXPECT_EQ(changed.Counter(), nullptr);
    // The references are gone but the amounts were copied, so 15 and 10 are still printed.
    EXPECT_EQ(changed.ToString(),
              "GameItem Type None, GameItem Number None, Counter None, New Amount 15, Old Amount 10");
}

} // namespace
