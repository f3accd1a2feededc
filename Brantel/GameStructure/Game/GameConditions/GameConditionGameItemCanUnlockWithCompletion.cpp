/*
 * Supplies an item's completion-unlock flag as the observed value of a boolean condition; finding
 * the item is left to the base class.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCanUnlockWithCompletion.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

// Reads how the item may be unlocked, which says nothing about whether it already is.
bool GameConditionGameItemCanUnlockWithCompletion::GetObservedValue(GameItems::ObjectModel::GameItem& gameItem)
{
    return gameItem.UnlockWithCompletion;
}

void GameConditionGameItemCanUnlockWithCompletion::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionGameItemCanUnlockWithCompletion,
                   ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemCanUnlockWithCompletion");
}

} // namespace Brantel::GameStructure::Game::GameConditions
