/*
 * Observes the current player's remaining lives, fetched through the GameManager singleton on each
 * call.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerLives.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<int32_t> GameConditionPlayerLives::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    const auto* player = gameManager ? gameManager->Player() : nullptr;
    // Covers a missing manager as well as a missing player; a count of 0 lives is a real
    // observation and passes on to the return below.
    if (!player)
        return std::nullopt;
    return player->Lives();
}

void GameConditionPlayerLives::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionPlayerLives, ObjectModel::AbstractClasses::GameConditionInt>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionPlayerLives");
}

} // namespace Brantel::GameStructure::Game::GameConditions
