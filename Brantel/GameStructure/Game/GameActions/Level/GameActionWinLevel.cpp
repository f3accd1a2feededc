/*
 * Reports a won game to the level manager, or does nothing when no manager is active.
 */
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionWinLevel.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

void GameActionWinLevel::Execute(bool isStart)
{
    (void)isStart;
    // GameOver is called on the manager itself, so no level pointer is fetched here; true marks
    // the win.
    if (Levels::LevelManager::IsActive())
        Levels::LevelManager::Instance()->GameOver(true, 0);
}

void GameActionWinLevel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionWinLevel, ObjectModel::GameAction>(
        "Brantel.GameStructure.Game.GameActions.Level.GameActionWinLevel");
}

} // namespace Brantel::GameStructure::Game::GameActions::Level
