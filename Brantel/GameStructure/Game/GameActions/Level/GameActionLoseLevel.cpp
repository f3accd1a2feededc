/*
 * Reports a lost game to the level manager, or does nothing when no manager is active.
 */
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionLoseLevel.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

void GameActionLoseLevel::Execute(bool isStart)
{
    (void)isStart;
    // GameOver is called on the manager itself, so no level pointer is fetched or tested; false
    // marks the loss.
    if (Levels::LevelManager::IsActive())
        Levels::LevelManager::Instance()->GameOver(false, 0);
}

void GameActionLoseLevel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionLoseLevel, ObjectModel::GameAction>(
        "Brantel.GameStructure.Game.GameActions.Level.GameActionLoseLevel");
}

} // namespace Brantel::GameStructure::Game::GameActions::Level
