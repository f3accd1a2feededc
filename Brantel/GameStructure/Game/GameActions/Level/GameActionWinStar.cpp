/*
 * Marks one numbered star of the current level as won, and does nothing without an active level
 * manager or a level.
 */
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionWinStar.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

void GameActionWinStar::Execute(bool isStart)
{
    (void)isStart;
    if (!Levels::LevelManager::IsActive())
        return;
    // The star number is passed on unchecked by this action, so its range is up to the level.
    if (auto* level = Levels::LevelManager::Instance()->Level())
        level->StarWon(_starNumber, true);
}

void GameActionWinStar::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionWinStar, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Level.GameActionWinStar")
        .Field("_starNumber", &GameActionWinStar::_starNumber);
}

} // namespace Brantel::GameStructure::Game::GameActions::Level
