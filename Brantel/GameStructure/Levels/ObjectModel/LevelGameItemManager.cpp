/*
 * Turns a change of the selected level into a queued LevelChangedMessage.
 */
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

#include "Brantel/GameStructure/Levels/Messages/LevelChangedMessage.h"

namespace Brantel::GameStructure::Levels::ObjectModel {

void LevelGameItemManager::OnSelectedChanged(Level* newSelection, Level* oldSelection)
{
    // The new selection goes first, matching the message's constructor; both parameters have the
    // same type, so a swap would still compile.
    GameItems::ObjectModel::GameItemManagerServices::QueueMessage(
        std::make_unique<Messages::LevelChangedMessage>(newSelection, oldSelection));
}

} // namespace Brantel::GameStructure::Levels::ObjectModel
