/*
 * Registers the counter-amount condition under its full dotted name, with the counter condition as
 * its base.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCounterAmount.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

void GameConditionGameItemCounterAmount::RegisterType(Engine::TypeRegistry& registry)
{
    // No fields are added, since the class declares no data of its own.
    registry.Class<GameConditionGameItemCounterAmount,
                   ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeCounter>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemCounterAmount");
}

} // namespace Brantel::GameStructure::Game::GameConditions
