/*
 * Registers the base for float conditions such as GameConditionPlayerHealth.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionFloat.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

void GameConditionFloat::RegisterType(Engine::TypeRegistry& registry)
{
    // Both fields are inherited but registered on this class, because the base named here is
    // GameCondition and not the number template in between.
    registry
        .Class<GameConditionFloat, GameCondition>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionFloat")
        .Field("_comparison", &GameConditionFloat::_comparison)
        .Field("_value", &GameConditionFloat::_value);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
