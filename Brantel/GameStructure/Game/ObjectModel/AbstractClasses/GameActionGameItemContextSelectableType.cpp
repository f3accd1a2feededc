/*
 * Connects a context action to the manager for its configured item type, which the inherited
 * GameItem() then resolves against.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableType.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

GameItems::ObjectModel::IBaseGameItemManager* GameActionGameItemContextSelectableType::GetIBaseGameItemManager()
{
    // Looked up on each call, so a new type counts at the next resolution; an item already cached
    // for ByNumber or FromLoop is returned without coming here.
    return GameManager::GetIBaseGameItemManager(_gameItemType);
}

void GameActionGameItemContextSelectableType::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionGameItemContextSelectableType, GameActionGameItemContext>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameActionGameItemContextSelectableType")
        .Field("_gameItemType", &GameActionGameItemContextSelectableType::_gameItemType);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
