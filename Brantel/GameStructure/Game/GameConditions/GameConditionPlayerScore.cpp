/*
 * Observes the current player's score, not that of the selected level, which
 * GameConditionLevelScore reads.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerScore.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<int32_t> GameConditionPlayerScore::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    const auto* player = gameManager ? gameManager->Player() : nullptr;
    // The lookup above turns a missing manager into a null player, so this one test covers both
    // cases before the player is dereferenced.
    if (!player)
        return std::nullopt;
    return player->Score();
}

void GameConditionPlayerScore::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionPlayerScore, ObjectModel::AbstractClasses::GameConditionInt>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionPlayerScore");
}

} // namespace Brantel::GameStructure::Game::GameConditions
