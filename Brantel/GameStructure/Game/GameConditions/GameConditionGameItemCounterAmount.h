#pragma once
// Tests the current amount of the chosen item's counter named Counter; not met without the item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeCounter.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionGameItemCounterAmount
    : public ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeCounter {
public:
    int32_t GetObservedIntAmount(const GameItems::ObjectModel::Counter& counter) override
    {
        return counter.IntAmount();
    }
    float GetObservedFloatAmount(const GameItems::ObjectModel::Counter& counter) override
    {
        return counter.FloatAmount();
    }

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
