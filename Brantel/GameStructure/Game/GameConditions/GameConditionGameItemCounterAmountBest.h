#pragma once
// Tests the best amount of the chosen item's counter named Counter; not met without the item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeCounter.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionGameItemCounterAmountBest
    : public ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeCounter {
public:
    int32_t GetObservedIntAmount(const GameItems::ObjectModel::Counter& counter) override
    {
        return counter.IntAmountBest();
    }
    float GetObservedFloatAmount(const GameItems::ObjectModel::Counter& counter) override
    {
        return counter.FloatAmountBest();
    }

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
