/*
 * Plays a level loaded from fixture files from start to goal, letting physics produce the contacts
 * instead of calling handlers directly. The listener collects level endings while frames are
 * stepped, and the test compares coins, health, stars and remaining objects half-way and at the
 * end.
 */
#include "../ObjectModel/GameLogicTest.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/Messages/LevelEndedMessage.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Messaging/MessageListenerDelegate.h"

using namespace LogicTests;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::GameStructure::Levels::Messages::LevelEndedMessage;
using Engine::GameObject;

namespace {

class LevelFixtureTest : public GameLogicTest {
public:
    void OnRuntimeCreated() override
    {
        GameLogicTest::OnRuntimeCreated();
        // Scene names are looked up under these roots, so "Level" resolves to the fixture
        // directory.
        Engine::Resources::SetRoots({Testing::FixturePath("runners")});
    }

    bool OnLevelEnded(Brantel::Messaging::BaseMessage& message)
    {
        // Messages of another type are passed over without being recorded.
        if (auto* ended = dynamic_cast<LevelEndedMessage*>(&message))
            endings.push_back({ended->Won(), Engine::Time::time()});
        return true;
    }

    std::vector<std::pair<bool, float>> endings;
};

} // namespace

// The player runs right through three coins, a spike, a star and the goal of a hand-written level.
TEST_F(LevelFixtureTest, RunningThroughTheLevelCollectsAndWins)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Level")) << log().Dump();
    Step();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Added once the scene has brought in the game manager and well before the goal is reached, so
    // the ending cannot be missed.
    gm->Messenger()->AddListener<LevelEndedMessage>(Brantel::Messaging::MessageListenerDelegate(
        static_cast<LevelFixtureTest*>(this), &LevelFixtureTest::OnLevelEnded));
    auto* player = gm->Player();
    auto* level = gm->Levels()->Selected();
    ASSERT_TRUE(player && level);
    const int32_t coinsBefore = player->Coins();
    ASSERT_TRUE(LevelManager::Instance()->IsLevelRunning());
    GameObject* hero = GameObject::Find("Player");
    ASSERT_NE(hero, nullptr);

    // Half-way: two coins taken and gone, the spike not yet reached.
    Step(80); // 1.6 s at 2 units per second
    EXPECT_GT(hero->transform()->position().x, 3.0f) << "the body moves the player";
    EXPECT_EQ(level->Coins(), 2);
    EXPECT_EQ(GameObject::Find("Coin 1"), nullptr);
    EXPECT_NE(GameObject::Find("Coin 3"), nullptr);
    EXPECT_FLOAT_EQ(player->Health(), 1.0f);

    // Another 6.4 s, 8 s in all, which takes the player past the remaining objects and the goal.
    Step(320);
    EXPECT_EQ(level->Coins(), 3);
    EXPECT_EQ(player->Coins(), coinsBefore + 3);
    // One hit takes 0.3 from 1.0; a second equal one would leave 0.4.
    EXPECT_FLOAT_EQ(player->Health(), 0.7f) << "the spike hurts once: its interval outlasts the pass";
    EXPECT_TRUE(level->IsStarWon(1));
    EXPECT_FALSE(level->IsStarWon(2));
    EXPECT_EQ(GameObject::Find("Star"), nullptr);
    // Exactly one ending is required before its result is read.
    ASSERT_EQ(endings.size(), 1u) << log().Dump();
    EXPECT_TRUE(endings[0].first);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelFinished());
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}
