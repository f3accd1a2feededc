/*
 * Observes the coin balance of the current player, fetched from the GameManager singleton on each
 * call and not kept.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerCoins.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<int32_t> GameConditionPlayerCoins::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    const auto* player = gameManager ? gameManager->Player() : nullptr;
    // No manager and no player end here alike; returning 0 instead would look like a real, empty
    // purse to the comparison.
    if (!player)
        return std::nullopt;
    return player->Coins();
}

void GameConditionPlayerCoins::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionPlayerCoins, ObjectModel::AbstractClasses::GameConditionInt>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionPlayerCoins");
}

} // namespace Brantel::GameStructure::Game::GameConditions
