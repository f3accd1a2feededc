#pragma once
// A number condition on the chosen item; never met when the context finds no item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableType.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

template <class T>
class GameConditionGameItemContextSelectableTypeNumber : public GameConditionGameItemContextSelectableType {
public:
    using ComparisonType = GameConditionHelper::ComparisonType;

    ComparisonType Comparison() const { return _comparison; }
    void SetComparison(ComparisonType value) { _comparison = value; }
    T Value() const { return _value; }
    void SetValue(T value) { _value = value; }

    bool Evaluate() override
    {
        GameItems::ObjectModel::GameItem* item = GameItem();
        return item && GameConditionHelper::CompareNumbers(GetObservedValue(*item), _comparison, _value);
    }

    /// The observed number of the resolved item.
    virtual T GetObservedValue(GameItems::ObjectModel::GameItem& gameItem) = 0;

protected:
    ComparisonType _comparison = ComparisonType::LessThan;
    T _value = 0;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
