#pragma once
// A weight that holds from a distance onwards, until the item declares another one.

#include "Engine/Reflection/FieldInfo.h"

#include <cstdint>

namespace Brantel::GameStructure::GameItems::ObjectModel {

struct DistanceWeightValue {
    int32_t Distance = 0;
    int32_t Weight = 0;

    static void DescribeFields(Engine::RecordFields<DistanceWeightValue>& fields)
    {
        fields.Field("Distance", &DistanceWeightValue::Distance).Field("Weight", &DistanceWeightValue::Weight);
    }
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
