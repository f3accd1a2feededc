#pragma once
// Designer description of one counter: its name, kind of amount, bounds, default and which of
// its amounts are kept in the preferences store. Counters copy it and never change it.

#include <cstdint>
#include <limits>
#include <string>

namespace Engine {
class TypeRegistry;
template <class R>
class RecordFields;
} // namespace Engine

namespace Brantel::GameStructure::Game::ObjectModel {

class CounterConfiguration {
public:
    /// Whether the counter holds an integer or a float amount.
    enum class CounterTypeEnum : int32_t { Int = 0, Float = 1 };
    /// Whether an amount is persisted.
    enum class SaveType : int32_t { None = 0, Always = 1 };

    /// Counter name: exact, case-sensitive lookup key and part of the preference keys.
    std::string Name;
    CounterTypeEnum CounterType = CounterTypeEnum::Int;
    int32_t IntMinimum = 0;
    float FloatMinimum = 0.0f;
    int32_t IntMaximum = std::numeric_limits<int32_t>::max();
    float FloatMaximum = std::numeric_limits<float>::max();
    /// Starting and reset value of an integer counter.
    int32_t IntDefault = 0;
    /// Starting and reset value of a float counter.
    float FloatDefault = 0.0f;
    /// Whether the current amount is persisted.
    SaveType Save = SaveType::None;
    /// Whether the best (highest) amount is persisted.
    SaveType SaveBest = SaveType::Always;

    /// The record's fields as designer files name them.
    static void DescribeFields(Engine::RecordFields<CounterConfiguration>& fields);
    /// Names of the two enumerations' values.
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::ObjectModel
