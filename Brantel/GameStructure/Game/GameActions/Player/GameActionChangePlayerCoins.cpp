/*
 * Passes a fixed amount of coins to the game manager's current player, and does nothing when the
 * manager is inactive or has no player.
 */
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerCoins.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Player {

void GameActionChangePlayerCoins::Execute(bool isStart)
{
    (void)isStart;
    if (!GameManager::IsActive())
        return;
    // These coins go to the player and not to the level, which GameActionChangeLevelCoins handles.
    if (auto* player = GameManager::Instance()->Player())
        player->AddCoins(_amount);
}

void GameActionChangePlayerCoins::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionChangePlayerCoins, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Player.GameActionChangePlayerCoins")
        .Field("_amount", &GameActionChangePlayerCoins::_amount);
}

} // namespace Brantel::GameStructure::Game::GameActions::Player
