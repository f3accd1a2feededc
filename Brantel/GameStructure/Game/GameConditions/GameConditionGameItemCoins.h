#pragma once
// Tests the chosen item's coins; not met when the context finds no item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeInt.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionGameItemCoins : public ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeInt {
public:
    int32_t GetObservedValue(GameItems::ObjectModel::GameItem& gameItem) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
