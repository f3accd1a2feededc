#pragma once
// One override of master-with-overrides loading: the asset that item `Number` is cloned from.

#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldInfo.h"

#include <cstdint>

namespace Brantel::GameStructure::GameItems::ObjectModel {

template <class T>
struct NumberedGameItemReference {
    /// The item number the override is for.
    int32_t Number = 0;
    /// The asset cloned for that number.
    Engine::Ref<T> GameItemReference;

    /// Scene files write it as {"Number": .., "GameItemReference": <asset reference>}.
    static void DescribeFields(Engine::RecordFields<NumberedGameItemReference>& fields)
    {
        fields.Field("Number", &NumberedGameItemReference::Number)
            .Field("GameItemReference", &NumberedGameItemReference::GameItemReference);
    }
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
