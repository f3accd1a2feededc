/*
 * Answers where the current level stands in the game's progression and performs the unlocking that
 * follows its completion. The questions rest on whether the manager's level and world lists have a
 * next item, and completion uses their answers to choose what to change.
 */
#include "Brantel/GameStructure/GameHelper.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"

namespace Brantel::GameStructure {

namespace {
Levels::ObjectModel::Level* NextLevel(const GameManager* gameManager)
{
    return gameManager && gameManager->Levels() ? gameManager->Levels()->GetNextItem() : nullptr;
}

Worlds::ObjectModel::World* NextWorld(const GameManager* gameManager)
{
    return gameManager && gameManager->Worlds() ? gameManager->Worlds()->GetNextItem() : nullptr;
}
} // namespace

bool GameHelper::IsUsingWorlds()
{
    const GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->Worlds() && !gameManager->Worlds()->Items().empty();
}

// With worlds, both lists must be exhausted: the last level of world 2 of 3 is not the last in the
// game. Without a game manager there is no next level either, so the answer is true.
bool GameHelper::IsCurrentLevelLastInGame()
{
    const GameManager* gameManager = GameManager::Instance();
    const bool noNextLevel = NextLevel(gameManager) == nullptr;
    if (!IsUsingWorlds())
        return noNextLevel;
    return NextWorld(gameManager) == nullptr && noNextLevel;
}

bool GameHelper::IsCurrentLevelLastInWorld()
{
    return IsUsingWorlds() && NextLevel(GameManager::Instance()) == nullptr;
}

bool GameHelper::IsNextWorldUnlocked()
{
    if (!IsUsingWorlds())
        return false;
    const Worlds::ObjectModel::World* next = NextWorld(GameManager::Instance());
    return next && next->IsUnlocked();
}

void GameHelper::ProcessCurrentLevelComplete()
{
    GameManager* gameManager = GameManager::Instance();
    Players::ObjectModel::Player* player = gameManager ? gameManager->Player() : nullptr;
    Worlds::ObjectModel::World* nextWorld = IsUsingWorlds() ? NextWorld(gameManager) : nullptr;
    Levels::ObjectModel::Level* nextLevel = NextLevel(gameManager);

    // This test has to come first, because the last level of the last world also counts as last in
    // its world and would otherwise never win the game.
    if (IsCurrentLevelLastInGame()) {
        if (player) {
            player->SetIsGameWon(true);
            player->UpdatePlayerPrefs();
        }
    } else if (IsCurrentLevelLastInWorld()) {
        // An item that does not unlock by completion is left untouched, and its preferences are
        // not updated.
        if (nextWorld && nextWorld->UnlockWithCompletion) {
            nextWorld->SetIsUnlocked(true);
            nextWorld->UpdatePlayerPrefs();
        }
    } else if (nextLevel && nextLevel->UnlockWithCompletion) {
        nextLevel->SetIsUnlocked(true);
        nextLevel->UpdatePlayerPrefs();
    }
    // The updates above come before this call so that the commit includes them.
    Preferences::PreferencesFactory::Save();
}

} // namespace Brantel::GameStructure
