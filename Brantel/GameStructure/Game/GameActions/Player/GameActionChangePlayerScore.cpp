/*
 * Passes a fixed number of points to the game manager's current player, and does nothing when the
 * manager is inactive or has no player.
 */
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerScore.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Player {

void GameActionChangePlayerScore::Execute(bool isStart)
{
    (void)isStart;
    if (!GameManager::IsActive())
        return;
    // Uses AddPoints, so the player object does the adding, unlike the read-then-set used for
    // health and lives.
    if (auto* player = GameManager::Instance()->Player())
        player->AddPoints(_amount);
}

void GameActionChangePlayerScore::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionChangePlayerScore, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Player.GameActionChangePlayerScore")
        .Field("_amount", &GameActionChangePlayerScore::_amount);
}

} // namespace Brantel::GameStructure::Game::GameActions::Player
