/*
 * Observes the current player's health as a float, fetched through the GameManager singleton on
 * each call.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerHealth.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<float> GameConditionPlayerHealth::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    const auto* player = gameManager ? gameManager->Player() : nullptr;
    // An empty result keeps a missing player apart from one whose health is 0, which a comparison
    // could otherwise take for the same.
    if (!player)
        return std::nullopt;
    return player->Health();
}

void GameConditionPlayerHealth::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionPlayerHealth, ObjectModel::AbstractClasses::GameConditionFloat>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionPlayerHealth");
}

} // namespace Brantel::GameStructure::Game::GameConditions
