/*
 * Turns a change of the selected character into a queued message.
 */
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

#include "Brantel/GameStructure/Characters/Messages/CharacterChangedMessage.h"

namespace Brantel::GameStructure::Characters::ObjectModel {

void CharacterGameItemManager::OnSelectedChanged(Character* newSelection, Character* oldSelection)
{
    // Ownership of the message passes to the queue; it refers to the characters without copying
    // them.
    GameItems::ObjectModel::GameItemManagerServices::QueueMessage(
        std::make_unique<Messages::CharacterChangedMessage>(newSelection, oldSelection));
}

} // namespace Brantel::GameStructure::Characters::ObjectModel
