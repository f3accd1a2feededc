/*
 * Describes the bool condition to the type registry under its full dotted name, with the item-type
 * condition as its base.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeBool.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

void GameConditionGameItemContextSelectableTypeBool::RegisterType(Engine::TypeRegistry& registry)
{
    // Only `_value` is listed, as the base class registers `_gameItemType` itself.
    registry
        .Class<GameConditionGameItemContextSelectableTypeBool, GameConditionGameItemContextSelectableType>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionGameItemContextSelectableTypeBool")
        .Field("_value", &GameConditionGameItemContextSelectableTypeBool::_value);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
