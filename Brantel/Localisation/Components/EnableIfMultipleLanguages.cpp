/*
 * Supplies the condition by which the base class chooses between its two objects, taken from the
 * number of supported languages.
 */
#include "Brantel/Localisation/Components/EnableIfMultipleLanguages.h"

#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation::Components {

// Two languages meet the condition; one or an empty list does not.
bool EnableIfMultipleLanguages::IsConditionMet() { return GlobalLocalisation::SupportedLanguages().size() > 1; }

void EnableIfMultipleLanguages::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<EnableIfMultipleLanguages, GameObjects::Components::AbstractClasses::EnableDisableGameObject>(
        "Brantel.Localisation.Components.EnableIfMultipleLanguages");
}

} // namespace Brantel::Localisation::Components
