/*
 * Checks what finishing a level leads to: the next level unlocks, the next world unlocks, or the
 * game is won. Each test builds a small game, with or without worlds, selects a level and compares
 * GameHelper's answers with the state left by ProcessCurrentLevelComplete. The selected world and
 * level are the input to those calls, so they have to be set first.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <functional>

using Brantel::GameStructure::GameHelper;
using Brantel::GameStructure::GameManager;
using Mode = GameManager::GameItemSetupMode;

namespace {

class GameHelperTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("actions")});
    }

    // Levels 1 to 3 and no worlds.
    GameManager* StartWithoutWorlds()
    {
        // Three levels make level 2 the middle one and level 3 the last.
        return Start([](GameManager& g) { g.NumberOfAutoCreatedLevels = 3; });
    }

    // Worlds 1 and 2 with levels 1-2 and 3-4.
    GameManager* StartWithWorlds()
    {
        // Level numbers run on across worlds, so world 2 starts at level 3, not at level 1.
        return Start([](GameManager& g) {
            g.WorldSetupMode = Mode::Automatic;
            g.NumberOfAutoCreatedWorlds = 2;
            g.WorldLevelNumbers = {{1, 2}, {3, 4}};
        });
    }

    // Selects world `world` and its level `level` as a level scene would find them.
    static void Select(GameManager& g, int32_t world, int32_t level)
    {
        // The order matters: the world's levels are read from the selected world, and the level is
        // then selected in the collection that SetLevels has just installed. Select(g, 2, 3)
        // therefore picks the first level of world 2.
        g.Worlds()->SetSelected(world);
        g.SetLevels(g.Worlds()->Selected()->Levels());
        g.Levels()->SetSelected(level);
    }

private:
    // The manager is configured while the batch is open, so the numbers of levels and worlds are
    // known before it sets itself up.
    GameManager* Start(const std::function<void(GameManager&)>& configure)
    {
        runtime().BeginBatch();
        GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        gm->LevelSetupMode = Mode::Automatic;
        configure(*gm);
        runtime().EndBatch();
        return gm;
    }
};

} // namespace

TEST_F(GameHelperTest, LastLevelWithoutWorldsWinsTheGame)
{
    GameManager* gm = StartWithoutWorlds();
    gm->Levels()->SetSelected(3);
    EXPECT_FALSE(GameHelper::IsUsingWorlds());
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
    // Without worlds there is no last level of a world, even though level 3 is the last of the
    // game.
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInWorld());
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());
    // Every level is made unlockable by completion, so an unlock that should not happen would
    // show.
    for (auto* level : gm->Levels()->Items())
        level->UnlockWithCompletion = true;
    // Level 1's state is recorded rather than assumed; the check below only asks that it does not
    // change.
    const bool level1Unlocked = gm->Levels()->GetItem(1)->IsUnlocked();

    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(gm->Player()->IsGameWon());
    EXPECT_EQ(gm->Levels()->GetItem(1)->IsUnlocked(), level1Unlocked) << "nothing unlocked";
    EXPECT_FALSE(gm->Levels()->GetItem(2)->IsUnlocked());
}

TEST_F(GameHelperTest, CompletingALevelUnlocksTheNextOnlyByCompletion)
{
    GameManager* gm = StartWithoutWorlds();
    auto* level2 = gm->Levels()->GetItem(2);
    auto* level3 = gm->Levels()->GetItem(3);
    // Opposite flags on levels 2 and 3 show that the flag decides, not merely being next.
    level2->UnlockWithCompletion = true;
    level3->UnlockWithCompletion = false;
    gm->Levels()->SetSelected(1);
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInGame());
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(level2->IsUnlocked());
    EXPECT_FALSE(gm->Player()->IsGameWon());

    gm->Levels()->SetSelected(2);
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_FALSE(level3->IsUnlocked()) << "level 3 unlocks by other means";

    // A restart sees what was committed.
    RestartRuntime();
    // The old pointers died with the old runtime. The flag is not set again on the new level 2, so
    // its unlocked state can only come from saved data.
    gm = StartWithoutWorlds();
    EXPECT_TRUE(gm->Levels()->GetItem(2)->IsUnlocked()) << "the unlock is saved and the store committed";
}

TEST_F(GameHelperTest, LastLevelOfAWorldUnlocksTheNextWorldNotItsLevel)
{
    GameManager* gm = StartWithWorlds();
    auto* world2 = gm->Worlds()->GetItem(2);
    world2->UnlockWithCompletion = true;
    // Locked explicitly, so the unlock seen later must come from completing the level.
    world2->SetIsUnlocked(false);
    // World 1 holds levels 1 and 2, so level 2 is its last, while world 2 still follows.
    Select(*gm, 1, 2);
    EXPECT_TRUE(GameHelper::IsUsingWorlds());
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInWorld());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());

    // Level 3 would be next by number and is allowed to unlock by completion. Its unchanged state
    // shows that finishing a world opens the world and leaves its levels alone.
    auto* firstOfWorld2 = world2->Levels()->GetItem(3);
    firstOfWorld2->UnlockWithCompletion = true;
    const bool firstUnlocked = firstOfWorld2->IsUnlocked();
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(world2->IsUnlocked());
    EXPECT_TRUE(GameHelper::IsNextWorldUnlocked());
    EXPECT_EQ(firstOfWorld2->IsUnlocked(), firstUnlocked);
    EXPECT_FALSE(gm->Player()->IsGameWon());
}

TEST_F(GameHelperTest, WithWorldsOnlyTheLastLevelOfTheLastWorldWinsTheGame)
{
    GameManager* gm = StartWithWorlds();
    // World 2 holds levels 3 and 4: level 3 is in the last world but does not end it, and level 4
    // ends both the world and the game.
    Select(*gm, 2, 3);
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInWorld());
    Select(*gm, 2, 4);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInWorld());
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked()) << "no next world";
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(gm->Player()->IsGameWon());
}

TEST_F(GameHelperTest, WithoutAGameManagerNothingHappens)
{
    EXPECT_FALSE(GameHelper::IsUsingWorlds());
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInWorld());
    // There is no state to compare here; the point is that the call returns normally even though
    // the current level counts as the last one.
    GameHelper::ProcessCurrentLevelComplete();
}
