/*
 * Decides whether a named counter on the resolved item passes a comparison. Evaluate() goes from
 * item to counter to the observed amount, which the concrete condition supplies, and hands it to
 * GameConditionHelper with the limit that fits the counter's type. A missing item or counter ends
 * the path with false.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeCounter.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

bool GameConditionGameItemContextSelectableTypeCounter::Evaluate()
{
    GameItems::ObjectModel::GameItem* item = GameItem();
    if (!item)
        return false;
    // An unset name skips the lookup and shares the missing-counter path below.
    const GameItems::ObjectModel::Counter* counter = _counter ? item->GetCounter(*_counter) : nullptr;
    if (!counter) {
        // Evaluated every frame: say it once, not sixty times a second.
        if (!m_missingCounterReported)
            Debugging::MyDebug::LogWarningF("{0}: {1} has no counter named '{2}'; the condition is not met.",
                                            ClassName(), item->ToString(), _counter.value_or(""));
        // The flag belongs to the condition object and is not cleared here, so later misses stay
        // silent, even on another item.
        m_missingCounterReported = true;
        return false;
    }
    // With GreaterThan, `_intAmount` 5 and `_floatAmount` 2, an observed 2.5 on a float counter is
    // met, while an observed 3 on an integer counter is not.
    if (counter->Configuration().CounterType == Game::ObjectModel::CounterConfiguration::CounterTypeEnum::Float)
        return GameConditionHelper::CompareNumbers(GetObservedFloatAmount(*counter), _comparison, _floatAmount);
    return GameConditionHelper::CompareNumbers(GetObservedIntAmount(*counter), _comparison, _intAmount);
}

void GameConditionGameItemContextSelectableTypeCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionGameItemContextSelectableTypeCounter, GameConditionGameItemContextSelectableType>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionGameItemContextSelectableTypeCounter")
        .Field("_counter", &GameConditionGameItemContextSelectableTypeCounter::_counter)
        .Field("_comparison", &GameConditionGameItemContextSelectableTypeCounter::_comparison)
        .Field("_intAmount", &GameConditionGameItemContextSelectableTypeCounter::_intAmount)
        .Field("_floatAmount", &GameConditionGameItemContextSelectableTypeCounter::_floatAmount);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
