/*
 * Supplies an item's coins as the observed value of an integer condition; finding the item is left
 * to the base class.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCoins.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

// Called with an item already found, so there is no null case here.
int32_t GameConditionGameItemCoins::GetObservedValue(GameItems::ObjectModel::GameItem& gameItem)
{
    return gameItem.Coins();
}

void GameConditionGameItemCoins::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionGameItemCoins, ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeInt>(
            "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemCoins");
}

} // namespace Brantel::GameStructure::Game::GameConditions
