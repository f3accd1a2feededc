/*
 * Observes the score of the currently selected level, so a change of selection shows at the next
 * call.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionLevelScore.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<int32_t> GameConditionLevelScore::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    // Each link is tested before it is followed, because Levels() may be null even when the
    // manager exists.
    const auto* level = gameManager ? (gameManager->Levels() ? gameManager->Levels()->Selected() : nullptr) : nullptr;
    if (!level)
        return std::nullopt;
    // A score of 0 is still a value to compare.
    return level->Score();
}

void GameConditionLevelScore::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionLevelScore, ObjectModel::AbstractClasses::GameConditionInt>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionLevelScore");
}

} // namespace Brantel::GameStructure::Game::GameConditions
