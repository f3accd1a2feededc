#pragma once
// A condition met when an observed number compares to Value as Comparison says; T is int32_t
// (exact) or float (Equal and NotEqual approximate).

#include "Brantel/GameStructure/Game/ObjectModel/GameCondition.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"

#include <optional>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

template <class T>
class GameConditionNumber : public GameCondition {
public:
    using ComparisonType = GameConditionHelper::ComparisonType;

    ComparisonType Comparison() const { return _comparison; }
    void SetComparison(ComparisonType value) { _comparison = value; }
    T Value() const { return _value; }
    void SetValue(T value) { _value = value; }

    /// Not met when there is nothing to observe.
    bool Evaluate() override
    {
        const std::optional<T> observed = GetObservedValue();
        return observed && GameConditionHelper::CompareNumbers(*observed, _comparison, _value);
    }

    /// The observed number; none when its item is missing.
    virtual std::optional<T> GetObservedValue() = 0;

protected:
    ComparisonType _comparison = ComparisonType::LessThan;
    T _value = 0;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
