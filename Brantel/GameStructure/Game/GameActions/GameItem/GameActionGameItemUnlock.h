#pragma once
// Unlocks the chosen game item in memory; it is stored with the item's next save, and no message
// announces it.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableType.h"

namespace Brantel::GameStructure::Game::GameActions::GameItem {

class GameActionGameItemUnlock : public ObjectModel::AbstractClasses::GameActionGameItemContextSelectableType {
public:
    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameActions::GameItem
