/*
 * Registers the int32_t condition directly under GameCondition, listing here the comparison and
 * limit that its number template declares but does not register.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionInt.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

void GameConditionInt::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionInt, GameCondition>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionInt")
        .Field("_comparison", &GameConditionInt::_comparison)
        .Field("_value", &GameConditionInt::_value);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
