/*
 * Turns a change of the selected world into a message that is queued, with its ownership handed
 * over, instead of being delivered directly from here.
 */
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

#include "Brantel/GameStructure/Worlds/Messages/WorldChangedMessage.h"

namespace Brantel::GameStructure::Worlds::ObjectModel {

void WorldGameItemManager::OnSelectedChanged(World* newSelection, World* oldSelection)
{
    GameItems::ObjectModel::GameItemManagerServices::QueueMessage(
        std::make_unique<Messages::WorldChangedMessage>(newSelection, oldSelection));
}

} // namespace Brantel::GameStructure::Worlds::ObjectModel
