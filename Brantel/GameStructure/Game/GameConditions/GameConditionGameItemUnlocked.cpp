/*
 * Reports the unlock state of the item handed in, read afresh on each call so that an unlock shows
 * the next time the condition is asked.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemUnlocked.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

bool GameConditionGameItemUnlocked::GetObservedValue(GameItems::ObjectModel::GameItem& gameItem)
{
    return gameItem.IsUnlocked();
}

void GameConditionGameItemUnlocked::RegisterType(Engine::TypeRegistry& registry)
{
    // Registration names the direct base class, which ties this type to the bool family of item
    // conditions.
    registry.Class<GameConditionGameItemUnlocked,
                   ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemUnlocked");
}

} // namespace Brantel::GameStructure::Game::GameConditions
