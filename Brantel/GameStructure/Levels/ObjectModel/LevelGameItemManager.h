#pragma once
// The level manager: announces every selection change with a LevelChangedMessage.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

namespace Brantel::GameStructure::Levels::ObjectModel {

class LevelGameItemManager : public GameItems::ObjectModel::GameItemManager<Level, GameItems::ObjectModel::GameItem> {
public:
    using GameItemManager::GameItemManager;

protected:
    /// Queues LevelChangedMessage(new, old).
    void OnSelectedChanged(Level* newSelection, Level* oldSelection) override;
};

} // namespace Brantel::GameStructure::Levels::ObjectModel
