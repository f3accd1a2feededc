/*
 * Shifts the current player's health by a signed amount, and does nothing when the game manager is
 * inactive or has no player.
 */
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerHealth.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Player {

void GameActionChangePlayerHealth::Execute(bool isStart)
{
    (void)isStart;
    if (!GameManager::IsActive())
        return;
    // The sum is written back as an absolute value: health 0.5 with an amount of -0.1 is set to
    // about 0.4.
    if (auto* player = GameManager::Instance()->Player())
        player->SetHealth(player->Health() + _amount);
}

void GameActionChangePlayerHealth::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionChangePlayerHealth, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Player.GameActionChangePlayerHealth")
        .Field("_amount", &GameActionChangePlayerHealth::_amount);
}

} // namespace Brantel::GameStructure::Game::GameActions::Player
