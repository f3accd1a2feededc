#pragma once
// A designer-set range of two ints. Nothing checks that Min <= Max.
//
// Reversed ends (Max < Min), here and in MinMaxf, are taken as given, never swapped: the range
// holds no value (IsWithinRange is false everywhere), Difference is negative, Overlaps applies
// its four end tests as written, and RandomValue answers Min.

#include <cstdint>

#include "Engine/Reflection/FieldInfo.h"

namespace Brantel::GameObjects {

struct MinMax {
    int32_t Min = 0;
    int32_t Max = 0;

    /// Max - Min (wrapping, never undefined, when the ends are far apart).
    int32_t Difference() const { return static_cast<int32_t>(static_cast<uint32_t>(Max) - static_cast<uint32_t>(Min)); }
    /// Min <= other <= Max.
    bool IsWithinRange(int32_t other) const { return Min <= other && other <= Max; }
    /// The closed ranges share at least one value (touching ends overlap).
    bool Overlaps(MinMax other) const
    {
        return IsWithinRange(other.Min) || IsWithinRange(other.Max) || other.IsWithinRange(Min) ||
               other.IsWithinRange(Max);
    }
    /// A uniformly drawn integer from Min to Max, both included, as a float.
    float RandomValue() const;

    friend bool operator==(const MinMax&, const MinMax&) = default;

    /// Scene and asset files write it as {"Min": .., "Max": ..}.
    static void DescribeFields(Engine::RecordFields<MinMax>& fields)
    {
        fields.Field("Min", &MinMax::Min).Field("Max", &MinMax::Max);
    }
};

} // namespace Brantel::GameObjects
