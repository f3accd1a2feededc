/*
 * Lets a condition choose which kind of game item it looks at: the registered `_gameItemType`
 * selects the manager that GameManager hands back.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableType.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

GameItems::ObjectModel::IBaseGameItemManager* GameConditionGameItemContextSelectableType::GetIBaseGameItemManager()
{
    // Looked up on every call and not kept, so a changed `_gameItemType` takes effect at the next
    // call.
    return GameManager::GetIBaseGameItemManager(_gameItemType);
}

void GameConditionGameItemContextSelectableType::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionGameItemContextSelectableType, GameConditionGameItemContext>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionGameItemContextSelectableType")
        .Field("_gameItemType", &GameConditionGameItemContextSelectableType::_gameItemType);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
