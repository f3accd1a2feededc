#pragma once
// A condition met when an observed bool equals Value (Value false makes it the negation).

#include "Brantel/GameStructure/Game/ObjectModel/GameCondition.h"

#include <optional>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionBool : public GameCondition {
public:
    bool Value() const { return _value; }
    void SetValue(bool value) { _value = value; }

    /// Not met when there is nothing to observe.
    bool Evaluate() override
    {
        const std::optional<bool> observed = GetObservedValue();
        return observed && *observed == _value;
    }

    /// The observed bool; none when its item is missing.
    virtual std::optional<bool> GetObservedValue() = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    bool _value = true;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
