#pragma once
// A designer-set range of two floats. Nothing checks that Min <= Max; reversed ends follow
// the rule written in MinMax.h.

#include "Engine/Reflection/FieldInfo.h"

namespace Brantel::GameObjects {

struct MinMaxf {
    float Min = 0;
    float Max = 0;

    /// Max - Min.
    float Difference() const { return Max - Min; }
    /// Min <= other <= Max.
    bool IsWithinRange(float other) const { return Min <= other && other <= Max; }
    /// The closed ranges share at least one value (touching ends overlap).
    bool Overlaps(MinMaxf other) const
    {
        return IsWithinRange(other.Min) || IsWithinRange(other.Max) || other.IsWithinRange(Min) ||
               other.IsWithinRange(Max);
    }
    /// A uniformly drawn float from [Min, Max], both ends included.
    float RandomValue() const;

    friend bool operator==(const MinMaxf&, const MinMaxf&) = default;

    /// Scene and asset files write it as {"Min": .., "Max": ..}.
    static void DescribeFields(Engine::RecordFields<MinMaxf>& fields)
    {
        fields.Field("Min", &MinMaxf::Min).Field("Max", &MinMaxf::Max);
    }
};

} // namespace Brantel::GameObjects
