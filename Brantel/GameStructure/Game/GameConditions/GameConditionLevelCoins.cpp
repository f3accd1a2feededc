/*
 * Observes the coins of the currently selected level, looked up from the GameManager singleton on
 * each call.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionLevelCoins.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<int32_t> GameConditionLevelCoins::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    // The first null ends the chain: no manager, no level collection or no selection all leave
    // level null.
    const auto* level = gameManager ? (gameManager->Levels() ? gameManager->Levels()->Selected() : nullptr) : nullptr;
    // An empty result differs from a level holding 0 coins.
    if (!level)
        return std::nullopt;
    return level->Coins();
}

void GameConditionLevelCoins::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionLevelCoins, ObjectModel::AbstractClasses::GameConditionInt>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionLevelCoins");
}

} // namespace Brantel::GameStructure::Game::GameConditions
