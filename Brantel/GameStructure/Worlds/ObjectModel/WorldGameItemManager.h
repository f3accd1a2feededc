#pragma once
// The world manager: announces every selection change with a WorldChangedMessage.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

namespace Brantel::GameStructure::Worlds::ObjectModel {

class WorldGameItemManager : public GameItems::ObjectModel::GameItemManager<World, GameItems::ObjectModel::GameItem> {
public:
    using GameItemManager::GameItemManager;

protected:
    /// Queues WorldChangedMessage(new, old).
    void OnSelectedChanged(World* newSelection, World* oldSelection) override;
};

} // namespace Brantel::GameStructure::Worlds::ObjectModel
