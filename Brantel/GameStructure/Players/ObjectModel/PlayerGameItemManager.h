#pragma once
// The player manager: announces every selection change with a PlayerChangedMessage.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

namespace Brantel::GameStructure::Players::ObjectModel {

class PlayerGameItemManager : public GameItems::ObjectModel::GameItemManager<Player, GameItems::ObjectModel::GameItem> {
public:
    using GameItemManager::GameItemManager;

protected:
    /// Queues PlayerChangedMessage(new, old).
    void OnSelectedChanged(Player* newSelection, Player* oldSelection) override;
};

} // namespace Brantel::GameStructure::Players::ObjectModel
