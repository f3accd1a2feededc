/*
 * Supplies an item's coin-unlock flag as the observed value of a boolean condition; finding the
 * item is left to the base class.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCanUnlockWithCoins.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

// Takes a reference, so an item must have been found before this is called.
bool GameConditionGameItemCanUnlockWithCoins::GetObservedValue(GameItems::ObjectModel::GameItem& gameItem)
{
    return gameItem.UnlockWithCoins;
}

void GameConditionGameItemCanUnlockWithCoins::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionGameItemCanUnlockWithCoins,
                   ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemCanUnlockWithCoins");
}

} // namespace Brantel::GameStructure::Game::GameConditions
