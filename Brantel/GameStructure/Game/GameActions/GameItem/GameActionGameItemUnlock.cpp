/*
 * Marks the game item chosen through the base class as unlocked.
 */
#include "Brantel/GameStructure/Game/GameActions/GameItem/GameActionGameItemUnlock.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::GameItem {

void GameActionGameItemUnlock::Execute(bool isStart)
{
    (void)isStart;
    // No item means no change and no log message. Running it again on an unlocked item just sets
    // the same flag, so repeats need no test here.
    if (GameItems::ObjectModel::GameItem* item = GameItem())
        item->SetIsUnlocked(true);
}

void GameActionGameItemUnlock::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionGameItemUnlock, ObjectModel::AbstractClasses::GameActionGameItemContextSelectableType>(
        "Brantel.GameStructure.Game.GameActions.GameItem.GameActionGameItemUnlock");
}

} // namespace Brantel::GameStructure::Game::GameActions::GameItem
