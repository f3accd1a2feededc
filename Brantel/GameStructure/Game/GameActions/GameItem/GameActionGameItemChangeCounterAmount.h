#pragma once
// Adds to a counter of the chosen game item (its float or its int amount, as the counter is
// configured).

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableTypeCounter.h"

namespace Brantel::GameStructure::Game::GameActions::GameItem {

class GameActionGameItemChangeCounterAmount
    : public ObjectModel::AbstractClasses::GameActionGameItemContextSelectableTypeCounter {
public:
    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameActions::GameItem
