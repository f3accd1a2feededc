/*
 * Shifts the current player's lives by a signed amount, and does nothing when the game manager is
 * inactive or has no player.
 */
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerLives.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Player {

void GameActionChangePlayerLives::Execute(bool isStart)
{
    (void)isStart;
    if (!GameManager::IsActive())
        return;
    // The sum goes to the setter without a bounds check here: 3 lives with an amount of -1 become
    // SetLives(2).
    if (auto* player = GameManager::Instance()->Player())
        player->SetLives(player->Lives() + _amount);
}

void GameActionChangePlayerLives::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionChangePlayerLives, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Player.GameActionChangePlayerLives")
        .Field("_amount", &GameActionChangePlayerLives::_amount);
}

} // namespace Brantel::GameStructure::Game::GameActions::Player
