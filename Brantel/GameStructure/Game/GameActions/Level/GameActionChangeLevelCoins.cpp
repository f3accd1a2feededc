/*
 * Passes a fixed amount of coins to the current level, and does nothing when there is no active
 * level manager or no level.
 */
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionChangeLevelCoins.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

void GameActionChangeLevelCoins::Execute(bool isStart)
{
    (void)isStart;
    // Checked before Instance is used; an inactive manager ends the action without a warning.
    if (!Levels::LevelManager::IsActive())
        return;
    if (auto* level = Levels::LevelManager::Instance()->Level())
        level->AddCoins(_amount);
}

void GameActionChangeLevelCoins::RegisterType(Engine::TypeRegistry& registry)
{
    // The amount is the one field registered beyond the base.
    registry
        .Class<GameActionChangeLevelCoins, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Level.GameActionChangeLevelCoins")
        .Field("_amount", &GameActionChangeLevelCoins::_amount);
}

} // namespace Brantel::GameStructure::Game::GameActions::Level
