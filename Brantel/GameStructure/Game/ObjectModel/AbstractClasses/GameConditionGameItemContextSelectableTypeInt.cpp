/*
 * Registers the integer condition with the fields its number template declares, since that
 * template has no registration of its own.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeInt.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

void GameConditionGameItemContextSelectableTypeInt::RegisterType(Engine::TypeRegistry& registry)
{
    // The registered base is the item-type condition, passing over the template between them. The
    // members are still named through this class, which protected access requires.
    registry
        .Class<GameConditionGameItemContextSelectableTypeInt, GameConditionGameItemContextSelectableType>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionGameItemContextSelectableTypeInt")
        .Field("_comparison", &GameConditionGameItemContextSelectableTypeInt::_comparison)
        .Field("_value", &GameConditionGameItemContextSelectableTypeInt::_value);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
