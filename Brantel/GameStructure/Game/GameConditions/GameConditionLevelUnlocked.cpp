/*
 * Observes the unlock state of the currently selected level and yields nothing when no level can
 * be reached.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionLevelUnlocked.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

std::optional<bool> GameConditionLevelUnlocked::GetObservedValue()
{
    GameManager* gameManager = GameManager::Instance();
    const auto* level = gameManager ? (gameManager->Levels() ? gameManager->Levels()->Selected() : nullptr) : nullptr;
    // Returning false here would let a condition with Value false succeed without a level; the
    // empty optional makes Evaluate fail for either Value.
    if (!level)
        return std::nullopt;
    return level->IsUnlocked();
}

void GameConditionLevelUnlocked::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionLevelUnlocked, ObjectModel::AbstractClasses::GameConditionBool>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionLevelUnlocked");
}

} // namespace Brantel::GameStructure::Game::GameConditions
