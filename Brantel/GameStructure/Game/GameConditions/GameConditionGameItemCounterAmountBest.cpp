/*
 * Registers the best-amount condition under its full dotted name, with the counter condition as
 * its base.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCounterAmountBest.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

void GameConditionGameItemCounterAmountBest::RegisterType(Engine::TypeRegistry& registry)
{
    // No fields are added, since the class declares no data of its own.
    registry.Class<GameConditionGameItemCounterAmountBest,
                   ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeCounter>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemCounterAmountBest");
}

} // namespace Brantel::GameStructure::Game::GameConditions
