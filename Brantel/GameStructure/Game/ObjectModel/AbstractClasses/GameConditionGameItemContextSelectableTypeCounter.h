#pragma once
// A condition on one named counter of the chosen item, compared by the counter's own type: a
// float counter against FloatAmount (approximate Equal), any other against IntAmount. The
// counter is looked up on every evaluation, so it follows the item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableType.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

#include <optional>
#include <string>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionGameItemContextSelectableTypeCounter : public GameConditionGameItemContextSelectableType {
public:
    using ComparisonType = GameConditionHelper::ComparisonType;

    const std::optional<std::string>& Counter() const { return _counter; }
    void SetCounter(std::optional<std::string> value) { _counter = std::move(value); }
    ComparisonType Comparison() const { return _comparison; }
    void SetComparison(ComparisonType value) { _comparison = value; }
    int32_t IntAmount() const { return _intAmount; }
    void SetIntAmount(int32_t value) { _intAmount = value; }
    float FloatAmount() const { return _floatAmount; }
    void SetFloatAmount(float value) { _floatAmount = value; }

    /// Not met without an item or without a counter of that name (the latter warned once).
    bool Evaluate() override;

    /// The counter's integer and float amounts as the concrete condition observes them.
    virtual int32_t GetObservedIntAmount(const GameItems::ObjectModel::Counter& counter) = 0;
    virtual float GetObservedFloatAmount(const GameItems::ObjectModel::Counter& counter) = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    std::optional<std::string> _counter;
    ComparisonType _comparison = ComparisonType::LessThan;
    int32_t _intAmount = 0;
    float _floatAmount = 0;

private:
    bool m_missingCounterReported = false;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
