/*
 * Pairs the three update mode names with their enum values in the type registry; a new mode needs
 * its own pair here before files can name it.
 */
#include "Brantel/UI/Other/Components/AbstractClasses/UpdateModeType.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Other::Components::AbstractClasses {

void RegisterUpdateModeType(Engine::TypeRegistry& registry)
{
    registry.Enum<UpdateModeType>("Brantel.UI.Other.Components.AbstractClasses.UpdateModeType",
                                  {{"Immediate", UpdateModeType::Immediate},
                                   {"Aggregated", UpdateModeType::Aggregated},
                                   {"Queued", UpdateModeType::Queued}});
}

} // namespace Brantel::UI::Other::Components::AbstractClasses
