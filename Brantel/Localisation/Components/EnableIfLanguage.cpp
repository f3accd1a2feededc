/*
 * Supplies the condition by which the base class chooses between its two objects: the current
 * language equals the configured one.
 */
#include "Brantel/Localisation/Components/EnableIfLanguage.h"

#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation::Components {

// An exact match is needed, so "english" does not match "English".
bool EnableIfLanguage::IsConditionMet() { return GlobalLocalisation::Language() == Language; }

void EnableIfLanguage::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableIfLanguage, GameObjects::Components::AbstractClasses::EnableDisableGameObject>(
            "Brantel.Localisation.Components.EnableIfLanguage")
        .Field("Language", &EnableIfLanguage::Language);
}

} // namespace Brantel::Localisation::Components
