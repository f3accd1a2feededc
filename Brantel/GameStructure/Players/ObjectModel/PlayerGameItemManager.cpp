/*
 * Turns a selection change into a PlayerChangedMessage and queues it through the manager services,
 * handing the message over as a unique_ptr.
 */
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

#include "Brantel/GameStructure/Players/Messages/PlayerChangedMessage.h"

namespace Brantel::GameStructure::Players::ObjectModel {

void PlayerGameItemManager::OnSelectedChanged(Player* newSelection, Player* oldSelection)
{
    GameItems::ObjectModel::GameItemManagerServices::QueueMessage(
        std::make_unique<Messages::PlayerChangedMessage>(newSelection, oldSelection));
}

} // namespace Brantel::GameStructure::Players::ObjectModel
