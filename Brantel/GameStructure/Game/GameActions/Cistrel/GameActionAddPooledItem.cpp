/*
 * Registers the action's type name and its three stored fields; the names are the keys that stored
 * data is matched by, so renaming one would cut it off from existing lists.
 */
#include "Brantel/GameStructure/Game/GameActions/Cistrel/GameActionAddPooledItem.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Cistrel {

void GameActionAddPooledItem::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionAddPooledItem, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Cistrel.GameActionAddPooledItem")
        .Field("_poolName", &GameActionAddPooledItem::_poolName)
        .Field("_locationTargetType", &GameActionAddPooledItem::_locationTargetType)
        .Field("_location", &GameActionAddPooledItem::_location);
}

} // namespace Brantel::GameStructure::Game::GameActions::Cistrel
