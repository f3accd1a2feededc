#pragma once
// The character manager: announces every selection change with a CharacterChangedMessage.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

namespace Brantel::GameStructure::Characters::ObjectModel {

class CharacterGameItemManager
    : public GameItems::ObjectModel::GameItemManager<Character, GameItems::ObjectModel::GameItem> {
public:
    using GameItemManager::GameItemManager;

protected:
    /// Queues CharacterChangedMessage(new, old).
    void OnSelectedChanged(Character* newSelection, Character* oldSelection) override;
};

} // namespace Brantel::GameStructure::Characters::ObjectModel
