/*
 * Adds a fixed number of coins to the player, the selected level or both when a contact is
 * reported. Enter and stay lead to the same step, so a lasting contact can pay out repeatedly.
 */
#include "Brantel/GameStructure/Game/Components/CoinCollider.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void CoinCollider::EnterOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void CoinCollider::StayOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void CoinCollider::Apply()
{
    // Without an active game manager the contact has no effect.
    if (!GameManager::IsActive())
        return;
    GameManager* game = GameManager::Instance();
    if (_changePlayerCoins)
        if (auto* player = game->Player())
            player->AddCoins(_coinChange);
    // The level is paid independently of the player: a missing player does not stop it, and with
    // no level selected only the player's part happens.
    if (_changeLevelCoins && game->Levels())
        if (auto* level = game->Levels()->Selected())
            level->AddCoins(_coinChange);
}

void CoinCollider::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<CoinCollider, GenericCollider>("Brantel.GameStructure.Game.Components.CoinCollider")
        .Field("_coinChange", &CoinCollider::_coinChange)
        .Field("_changePlayerCoins", &CoinCollider::_changePlayerCoins)
        .Field("_changeLevelCoins", &CoinCollider::_changeLevelCoins);
}

} // namespace Brantel::GameStructure::Game::Components
