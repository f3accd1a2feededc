/*
 * Passes a fixed number of points to the current level, and does nothing when there is no active
 * level manager or no level.
 */
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionChangeLevelScore.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

void GameActionChangeLevelScore::Execute(bool isStart)
{
    (void)isStart;
    // The manager and its level are tested separately, since an active manager may still return a
    // null level.
    if (!Levels::LevelManager::IsActive())
        return;
    if (auto* level = Levels::LevelManager::Instance()->Level())
        level->AddPoints(_amount);
}

void GameActionChangeLevelScore::RegisterType(Engine::TypeRegistry& registry)
{
    // Amount is the only registered setting.
    registry
        .Class<GameActionChangeLevelScore, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Level.GameActionChangeLevelScore")
        .Field("_amount", &GameActionChangeLevelScore::_amount);
}

} // namespace Brantel::GameStructure::Game::GameActions::Level
