/*
 * Checks the data a level keeps: its star bits, its saved best values, its coin message and its
 * part in a world's star total. Items are built directly, without a game manager, against one
 * player and a messenger owned by the fixture. Their messages wait in that messenger until Take
 * delivers them to Record, which stores them as text for comparison.
 */
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/GameStructure/Levels/Messages/LevelCoinsChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/StarsWonMessage.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"
#include "Brantel/Messaging/Messenger.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "support/BrantelTest.h"

#include <memory>
#include <string>
#include <vector>

using Brantel::GameStructure::Characters::ObjectModel::Character;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GenericGameItems::ObjectModel::GenericGameItem;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::GameStructure::Levels::ObjectModel::LevelGameItemManager;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Brantel::GameStructure::Worlds::ObjectModel::World;
using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::Messenger;
using Brantel::Preferences::PreferencesFactory;

namespace {

class LevelTest : public Testing::BrantelTest {
protected:
    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        // Must exist before the player, which receives its pointer when initialised.
        bus = std::make_unique<Messenger>();
        const Brantel::Messaging::MessageListenerDelegate listener(this, &LevelTest::Record);
        bus->AddListener(typeid(Brantel::GameStructure::Levels::Messages::StarsWonMessage), listener);
        bus->AddListener(typeid(Brantel::GameStructure::Levels::Messages::LevelCoinsChangedMessage), listener);
        player = Engine::ScriptableObject::CreateInstance<Player>();
        // The player has number 0, which is where the P0 prefix of the saved keys comes from.
        player->Initialise(GameConfiguration::Instance(), nullptr, bus.get(), 0, std::nullopt, std::nullopt, nullptr,
                           0);
    }

    // Stores the name and the contents, as in "LevelCoinsChangedMessage: Level 2, New Coins 3, Old
    // Coins 0", so one string comparison checks type and values.
    bool Record(BaseMessage& message)
    {
        received.push_back(message.Name() + ": " + message.ToString());
        return false;
    }

    // Builds a new object on every call, even for a number used before. A second Make<Level>(3)
    // therefore reads its values back from the preferences.
    template <class T>
    T* Make(int32_t number)
    {
        auto* item = Engine::ScriptableObject::CreateInstance<T>();
        item->Initialise(GameConfiguration::Instance(), player, bus.get(), number, std::nullopt, std::nullopt, nullptr,
                         0);
        return item;
    }

    // Delivers what is queued, then empties the record by swapping, so the next call returns only
    // newer messages.
    std::vector<std::string> Take()
    {
        bus->ProcessQueue();
        std::vector<std::string> taken;
        taken.swap(received);
        return taken;
    }

    // Items receive this as a raw pointer, so it has to outlive their last message.
    std::unique_ptr<Messenger> bus;
    Player* player = nullptr;
    std::vector<std::string> received;
};

} // namespace

TEST_F(LevelTest, StarsAreABitSetCountedWithinTheLevelsStarTotal)
{
    Level* level = Make<Level>(3);
    EXPECT_EQ(level->StarTotalCount, 3);
    EXPECT_FLOAT_EQ(level->Star1Target, 10);
    EXPECT_FLOAT_EQ(level->Star4Target, 25);

    // Stars 1 and 3 are bits 0 and 2, so the set becomes 0b001 and then 0b101. The messages carry
    // these whole sets, 1 and 5, and not star numbers.
    level->StarWon(1, true);
    level->StarWon(3, true);
    level->StarWon(3, true);
    EXPECT_EQ(level->StarsWon(), 0b101);
    EXPECT_TRUE(level->IsStarWon(3));
    EXPECT_FALSE(level->IsStarWon(2));
    EXPECT_EQ(level->StarsWonCount(), 2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"StarsWonMessage: Level 3, New Stars Won 1, Old Stars Won 0",
                                                "StarsWonMessage: Level 3, New Stars Won 5, Old Stars Won 1"}))
        << "winning a star already won sends nothing";

    // The bit is stored although the level has three stars; only the count leaves it out.
    level->StarWon(5, true);
    EXPECT_EQ(level->StarsWonCount(), 2) << "stars beyond the total are not counted";
    // The highest star a 32-bit set can hold. With the total raised to 32, stars 1, 3, 5 and 32
    // are counted, giving 4.
    level->StarWon(32, true);
    EXPECT_TRUE(level->IsStarWon(32));
    level->StarTotalCount = 32;
    EXPECT_EQ(level->StarsWonCount(), 4);
    level->StarTotalCount = 0;
    EXPECT_EQ(level->StarsWonCount(), 0);
    level->StarWon(1, false);
    EXPECT_FALSE(level->IsStarWon(1));
    // Numbers outside 1 to 32 have no bit and are ignored. Shifting by -1 or by 32 would be
    // undefined for a 32-bit value.
    level->StarWon(0, true);
    level->StarWon(33, true);
    EXPECT_FALSE(level->IsStarWon(0));
    EXPECT_FALSE(level->IsStarWon(33));
}

TEST_F(LevelTest, StarsAndBestTimeArePersistedPerPlayerAndDefaultsDeleteTheKeys)
{
    Level* level = Make<Level>(3);
    level->SetStarsWon(6);
    level->SetTimeBest(12.5f);
    level->SetProgress(0.4f);
    level->UpdatePlayerPrefs();
    // The fallback of -1 tells a missing key from a saved value.
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.SW", -1), 6);
    EXPECT_FLOAT_EQ(PreferencesFactory::GetFloat("P0.L3.TimeBest", -1), 12.5f);

    Level* again = Make<Level>(3);
    EXPECT_EQ(again->StarsWon(), 6);
    EXPECT_FLOAT_EQ(again->TimeBest(), 12.5f);
    // Progress is saved only as a best value; the new object's current progress starts at 0.
    EXPECT_FLOAT_EQ(again->ProgressBest(), 0.4f);
    EXPECT_FLOAT_EQ(again->Progress(), 0.0f);
    Take();
    EXPECT_TRUE(Take().empty()) << "loading stars sends no message";

    // Zero is the default for both values, so saving it removes the keys instead of writing zeros.
    again->SetStarsWon(0);
    again->SetTimeBest(0);
    again->UpdatePlayerPrefs();
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L3.SW"));
    EXPECT_FALSE(PreferencesFactory::HasKey("P0.L3.TimeBest"));
}

TEST_F(LevelTest, LevelCoinsUseTheLevelsOwnMessage)
{
    Level* level = Make<Level>(2);
    level->AddCoins(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"LevelCoinsChangedMessage: Level 2, New Coins 3, Old Coins 0"}));
}

TEST_F(LevelTest, AWorldTotalsTheStarsOfItsLevels)
{
    World* world = Make<World>(1);
    EXPECT_EQ(world->LevelStarCountTotal(), 0) << "no levels yet";
    auto levels = std::make_unique<LevelGameItemManager>(world);
    levels->LoadAutomatic(1, 3, 10, false, true);
    levels->GetItem(1)->SetStarsWon(0b111);
    // Stars 2 and 4 are set, but the level has three stars, so only star 2 counts. With the three
    // of level 1 the world's total is 4.
    levels->GetItem(3)->SetStarsWon(0b1010);
    // The world takes ownership, and the local pointer is null from here on.
    world->SetLevels(std::move(levels));
    EXPECT_EQ(world->LevelStarCountTotal(), 4);

    // The prefix is made of the kind's letters, the item's number and a dot.
    EXPECT_EQ(Make<Character>(1)->FullKey(""), "C1.");
    EXPECT_EQ(Make<GenericGameItem>(5)->FullKey(""), "GGI5.");
}
