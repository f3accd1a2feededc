/*
 * Pairs the text names Global and Local with the values of two placement enumerations in the type
 * registry.
 */
#include "Brantel/GameStructure/GameItems/Components/SetTransformModes.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

void RegisterSetTransformModes(Engine::TypeRegistry& registry)
{
    using Position = SetPositionFromGameItemVariable::PositionModeType;
    using Rotation = SetRotationFromGameItemVariable::RotationModeType;
    // Both enumerations have the same names and numbers but are distinct types, so each is
    // registered under its own full name.
    registry.Enum<Position>(
        "Brantel.GameStructure.GameItems.Components.SetPositionFromGameItemVariable.PositionModeType",
        {{"Global", Position::Global}, {"Local", Position::Local}});
    registry.Enum<Rotation>(
        "Brantel.GameStructure.GameItems.Components.SetRotationFromGameItemVariable.RotationModeType",
        {{"Global", Rotation::Global}, {"Local", Rotation::Local}});
}

} // namespace Brantel::GameStructure::GameItems::Components
