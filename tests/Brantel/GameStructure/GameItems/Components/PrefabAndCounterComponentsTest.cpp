/*
 * Covers the components that show or copy a level's prefab and the one that changes a counter over
 * time, all taken from one loaded scene. SetUp loads it and steps a frame, so the first check in
 * each test looks at what the components did at start. The prefab tests compare child names with
 * their on or off state, which shows the number, order and visibility of copies in one list. The
 * counter test starts, pauses and resumes a level and measures time in stepped frames.
 */
#include "Brantel/GameStructure/GameItems/Components/ChangeCounterOverTime.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Brantel/GameStructure/Levels/Components/LevelPrefabs.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Core/Transform.h"
#include "support/BrantelTest.h"

#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::GameItems::Components::ChangeCounterOverTime;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::GameStructure::Levels::Components::InstantiateLevelPrefab;
using Brantel::GameStructure::Levels::Components::ShowLevelPrefab;
using Engine::GameObject;

namespace {

// The scene a designer would make: three levels from resources, each with its own model, a
// showcase that shows the selected level's model, a spawner, a coin ticker and a health drain.
class PrefabAndCounterComponentsTest : public Testing::BrantelTest {
protected:
    PrefabAndCounterComponentsTest() : BrantelTest({Testing::FixturePath("rest")}) {}

    // A fatal failure here keeps the test body from running, so tests can use gm and levels 1 to 3
    // without checking them again.
    void SetUp() override
    {
        BrantelTest::SetUp();
        ASSERT_TRUE(runtime().LoadSceneNow("LevelShowcase")) << log().Dump();
        Step();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(gm->Levels()->Items().size(), 3u) << log().Dump();
    }

    // "name:active" for each child of `parent`, in order.
    static std::vector<std::string> Children(const std::string& parent)
    {
        std::vector<std::string> shown;
        Engine::Transform* transform = GameObject::Find(parent)->transform();
        for (int32_t i = 0; i < transform->childCount(); ++i) {
            GameObject* child = transform->GetChild(i)->gameObject();
            // Gives entries such as "LevelModel1(Clone):on", from the child's own active flag.
            shown.push_back(child->name() + (child->activeSelf() ? ":on" : ":off"));
        }
        return shown;
    }

    // AutoStart is set inside the batch so that it is in place when the manager's creation calls
    // run. The level is then running after the one step.
    LevelManager* StartLevel()
    {
        runtime().BeginBatch();
        auto* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        manager->AutoStart = true;
        runtime().EndBatch();
        Step();
        return manager;
    }

    GameManager* gm = nullptr;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(PrefabAndCounterComponentsTest, ShowLevelPrefabKeepsOneCopyPerLevelAndShowsTheSelectedOne)
{
    EXPECT_EQ(Children("Stage"), (Strings{"LevelModel1(Clone):on"})) << "under Parent, shown at once at start";
    // The copies go under Stage and not under the object that carries the component.
    EXPECT_TRUE(Children("Showcase").empty());

    gm->Levels()->SetSelected(2);
    EXPECT_EQ(Children("Stage"), (Strings{"LevelModel1(Clone):off", "LevelModel2(Clone):on"}));
    gm->Levels()->SetSelected(1);
    EXPECT_EQ(Children("Stage"), (Strings{"LevelModel1(Clone):on", "LevelModel2(Clone):off"}))
        << "levels 1, 2, 1: two copies made, the first shown again";

    auto* showcase = GameObject::Find("Showcase")->GetComponent<ShowLevelPrefab>();
    ASSERT_NE(showcase, nullptr);
    // Child 0 is the copy for level 1, which is selected again at this point.
    EXPECT_EQ(showcase->SelectedInstance(), GameObject::Find("Stage")->transform()->GetChild(0)->gameObject());

    // A copy destroyed by something else is made again when its level is next shown.
    Engine::Object::DestroyImmediate(showcase->SelectedInstance());
    // Level 1 is already selected, so the selection has to leave it and return to have it shown
    // again. The new copy is added behind the one for level 2, which is why the expected order is
    // 2, 1.
    gm->Levels()->SetSelected(2);
    gm->Levels()->SetSelected(1);
    EXPECT_EQ(Children("Stage"), (Strings{"LevelModel2(Clone):off", "LevelModel1(Clone):on"}));
}

TEST_F(PrefabAndCounterComponentsTest, InstantiateLevelPrefabCopiesTheLevelSelectedAtCreation)
{
    EXPECT_EQ(Children("Spawner"), (Strings{"LevelModel1(Clone):on"})) << "one copy at its first frame";
    gm->Levels()->SetSelected(3);
    // Neither the new selection nor the extra frames may add a copy. Only the direct RunMethod
    // call below makes the second one, and it still uses level 1.
    Step(3);
    auto* spawner = GameObject::Find("Spawner")->GetComponent<InstantiateLevelPrefab>();
    ASSERT_NE(spawner, nullptr);
    spawner->RunMethod();
    EXPECT_EQ(Children("Spawner"), (Strings{"LevelModel1(Clone):on", "LevelModel1(Clone):on"}))
        << "copies are not kept, and the item is the one taken at creation";
}

TEST_F(PrefabAndCounterComponentsTest, ChangeCounterOverTimeCountsWhileTheLevelRuns)
{
    auto* player = gm->Player();
    ASSERT_NE(player, nullptr);
    // Later checks are relative to these values, so the test does not depend on the amounts the
    // scene starts with.
    const int32_t coinsAtStart = player->Coins();
    const float healthAtStart = player->Health();

    // No level yet: the ticker waits, the drain (not tied to a level) runs.
    Step(50);
    // Fifty frames make one second, so health falls by 0.1 while the coins stay put.
    EXPECT_EQ(player->Coins(), coinsAtStart);
    EXPECT_NEAR(player->Health(), healthAtStart - 0.1f, 0.005f) << "-0.1 per second of game time";

    LevelManager* level = StartLevel();
    ASSERT_TRUE(level->IsLevelRunning());
    // 2 a second at 50 frames a second: one unit about every half second, never two at once.
    std::vector<int> changeFrames;
    int32_t last = player->Coins();
    // 150 frames are three seconds, which at 2 a second makes 6 units. Five are accepted too, as
    // the last one may fall just past the end.
    for (int frame = 1; frame <= 150; ++frame) {
        Step();
        ASSERT_LE(player->Coins() - last, 1) << frame;
        if (player->Coins() != last)
            changeFrames.push_back(frame);
        // Updated in every frame, so the check above limits the change per frame and not the
        // total.
        last = player->Coins();
    }
    ASSERT_GE(changeFrames.size(), 5u);
    ASSERT_LE(changeFrames.size(), 6u);
    for (size_t i = 1; i < changeFrames.size(); ++i)
        EXPECT_NEAR(changeFrames[i] - changeFrames[i - 1], 25, 1) << i;

    // Paused with the clock still running: nothing changes.
    level->PauseLevel(false, 1);
    // Taken after pausing. The 100 frames that follow are two seconds, in which a running ticker
    // would add about 4 coins.
    const int32_t paused = player->Coins();
    Step(100);
    EXPECT_EQ(player->Coins(), paused);

    // Counting down by one a second.
    level->ResumeLevel();
    // The amount is changed on the live component, so the ticker has to read it as it counts and
    // not keep the value it had at start.
    GameObject::Find("CoinTicker")->GetComponent<ChangeCounterOverTime>()->IntAmount = -1;
    Step(150);
    // Three seconds at one a second give a fall of up to 3; the check asks for at least 1.
    EXPECT_GE(paused - player->Coins(), 1);
    EXPECT_LE(paused - player->Coins(), 3);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}
