/*
 * Checks a player's default totals, what it writes to and reads from the preferences store, and
 * which messages its setters send and in what order. The fixture gives the player its own message
 * bus and records the names of nine message types as they are delivered. MakePlayer builds player
 * 0 on that bus, a test changes it, and Take delivers the queue and hands back the names gathered
 * since the previous Take.
 */
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/CustomNameChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/GameWonMessage.h"
#include "Brantel/GameStructure/Players/Messages/HealthChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/LivesChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerScoreChangedMessage.h"
#include "Brantel/Messaging/Messenger.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "support/BrantelTest.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::Messenger;
using Brantel::Preferences::PreferencesFactory;
namespace ItemMsg = Brantel::GameStructure::GameItems::Messages;
namespace PlayerMsg = Brantel::GameStructure::Players::Messages;

namespace {

using Strings = std::vector<std::string>;

class PlayerTest : public Testing::BrantelTest {
protected:
    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        bus = std::make_unique<Messenger>();
        // The same listener serves all nine types, so received holds one list in delivery order
        // across types. That is what lets a test compare the order of a player message and a
        // counter message.
        const Brantel::Messaging::MessageListenerDelegate listener(this, &PlayerTest::Record);
        for (const std::type_info* type :
             {&typeid(ItemMsg::CounterIntAmountChangedMessage), &typeid(ItemMsg::CounterIntAmountBestChangedMessage),
              &typeid(ItemMsg::CounterFloatAmountChangedMessage), &typeid(PlayerMsg::CustomNameChangedMessage),
              &typeid(PlayerMsg::GameWonMessage), &typeid(PlayerMsg::HealthChangedMessage),
              &typeid(PlayerMsg::LivesChangedMessage), &typeid(PlayerMsg::PlayerCoinsChangedMessage),
              &typeid(PlayerMsg::PlayerScoreChangedMessage)})
            bus->AddListener(*type, listener);
    }

    // Keeps the name alone, so the tests compare kind and order of messages, not the amounts they
    // carry.
    bool Record(BaseMessage& message)
    {
        received.push_back(message.Name());
        return false;
    }

    // The default configuration is looked up at each call, so a player made after a restart gets
    // the instance of the new runtime. The player receives a plain pointer to the bus, which stays
    // owned by the fixture.
    Player* MakePlayer(GameConfiguration* configuration = GameConfiguration::Instance())
    {
        auto* player = Engine::ScriptableObject::CreateInstance<Player>();
        player->Initialise(configuration, nullptr, bus.get(), 0, std::nullopt, std::nullopt, nullptr, 0);
        return player;
    }

    // Messages wait in the queue until ProcessQueue, so without that call received would still be
    // empty here. The swap leaves received empty, and the next Take starts from nothing.
    Strings Take()
    {
        bus->ProcessQueue();
        Strings taken;
        taken.swap(received);
        return taken;
    }

    std::unique_ptr<Messenger> bus;
    Strings received;
};

} // namespace

TEST_F(PlayerTest, ANewPlayerHasTheDefaultTotalsAndSavesOnlyWhatDiffersFromDefaults)
{
    // Progress left from an earlier game, cleared by Reset before saving.
    for (const char* stale : {"P0.MaximumWorld", "P0.MaxLevel", "P0.SelectedWorld", "P0.SelectedLevel"})
        PreferencesFactory::SetInt(stale, 1);
    Player* player = MakePlayer();
    EXPECT_EQ(player->Lives(), 3);
    EXPECT_FLOAT_EQ(player->Health(), 1.0f);
    EXPECT_EQ(player->Coins(), 0);
    EXPECT_EQ(player->Score(), 0);
    EXPECT_FALSE(player->IsGameWon());
    // The other totals above come from defaults, while this 1 is the value put into P0.MaxLevel
    // before the player was made.
    EXPECT_EQ(player->MaximumLevel(), 1) << "read from the stored value";

    player->Reset();
    player->UpdatePlayerPrefs();
    // Counter totals and their histories are written even when they equal their defaults. The
    // settings in the second list are removed when they are back at their defaults, which is why
    // the four keys stored at the top have to be gone.
    for (const char* saved : {"P0.TotalCoins", "P0.TotalScore", "P0.Lives", "P0.Health", "P0.HS", "P0.CIH.Coins",
                              "P0.CIH.Lives", "P0.CFH.Health"})
        EXPECT_TRUE(PreferencesFactory::HasKey(saved)) << saved;
    for (const char* deleted :
         {"P0.IsGameWon", "P0.MaximumWorld", "P0.MaxLevel", "P0.SelectedWorld", "P0.SelectedLevel", "P0.CustomName"})
        EXPECT_FALSE(PreferencesFactory::HasKey(deleted)) << deleted;
    // Initialising, resetting from defaults and saving queue none of the recorded messages.
    EXPECT_TRUE(Take().empty());
}

TEST_F(PlayerTest, StoredSettingsReadBackAfterARestartWithoutMessages)
{
    Player* player = MakePlayer();
    player->SetMaximumLevel(7);
    player->SetMaximumWorld(2);
    player->SetSelectedWorld(2);
    player->SetSelectedLevel(6);
    player->SetCustomName("Ada");
    player->SetIsGameWon(true);
    player->UpdatePlayerPrefs();
    EXPECT_EQ(PreferencesFactory::GetInt("P0.MaxLevel", 0), 7);
    EXPECT_EQ(PreferencesFactory::GetInt("P0.IsGameWon", 0), 1);
    // Has to come before the restart, so that the values are there for the second player to read.
    PreferencesFactory::Save();

    RestartRuntime();
    Player* again = MakePlayer();
    EXPECT_EQ(again->MaximumLevel(), 7);
    EXPECT_EQ(again->MaximumWorld(), 2);
    EXPECT_EQ(again->SelectedWorld(), 2);
    EXPECT_EQ(again->SelectedLevel(), 6);
    EXPECT_EQ(again->CustomName(), "Ada");
    EXPECT_TRUE(again->IsGameWon());
    EXPECT_TRUE(Take().empty()) << "a game already won at start sends no GameWonMessage";

    again->Reset();
    // Reset goes to the built-in default of 0 and does not read the stored 7 again.
    EXPECT_EQ(again->MaximumLevel(), 0);
    EXPECT_FALSE(again->IsGameWon());
    EXPECT_TRUE(Take().empty()) << "losing the win sends nothing";
}

TEST_F(PlayerTest, StateChangesAnnounceOnlyRealChanges)
{
    Player* player = MakePlayer();
    player->SetIsGameWon(true);
    // Repeating a value is no change: four setter calls lead to two messages.
    player->SetIsGameWon(true);
    player->SetCustomName("Bo");
    player->SetCustomName("Bo");
    EXPECT_EQ(Take(), (Strings{"GameWonMessage", "CustomNameChangedMessage"}));
}

TEST_F(PlayerTest, CounterChangesSendThePlayersMessagesBeforeTheGenericOnes)
{
    auto* configuration = Engine::ScriptableObject::CreateInstance<GameConfiguration>();
    // Copies the standard counters into a separate configuration, so Energy is added for this
    // player without altering the shared instance. Lives, coins, health and score still need their
    // usual counters.
    configuration->PlayerCounterConfiguration = GameConfiguration::Instance()->PlayerCounterConfiguration;
    CounterConfiguration energy;
    energy.Name = "Energy";
    energy.CounterType = CounterConfiguration::CounterTypeEnum::Float;
    energy.FloatMaximum = 10;
    configuration->PlayerCounterConfiguration.push_back(energy);
    Player* player = MakePlayer(configuration);

    player->SetLives(2);
    // Lives drop from 3 to 2, which is no new best, so two messages follow. Coins rise from 0 to
    // 15, which is a new best and adds a third.
    EXPECT_EQ(Take(), (Strings{"LivesChangedMessage", "CounterIntAmountChangedMessage"}));
    player->SetCoins(15);
    EXPECT_EQ(Take(), (Strings{"PlayerCoinsChangedMessage", "CounterIntAmountChangedMessage",
                               "CounterIntAmountBestChangedMessage"}));
    player->SetHealth(0.5f);
    EXPECT_EQ(Take(), (Strings{"HealthChangedMessage", "CounterFloatAmountChangedMessage"}));
    // Energy has no player message of its own, so the generic counter message stands alone.
    player->GetCounter("Energy")->SetFloatAmount(3);
    EXPECT_EQ(Take(), (Strings{"CounterFloatAmountChangedMessage"}));
    player->AddPoints(4);
    // Only the first message is compared here: the score message has to lead, whatever generic
    // ones follow.
    EXPECT_EQ(Take().front(), "PlayerScoreChangedMessage");
}
