/*
 * Hands Language to GlobalLocalisation on a click. SetLanguage ignores the current language or one
 * it cannot use and does not load the tables, so a click before the first load changes nothing.
 */
#include "Brantel/Localisation/Components/OnButtonClickSetLanguage.h"

#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation::Components {

void OnButtonClickSetLanguage::OnClick() { GlobalLocalisation::SetLanguage(Language); }

void OnButtonClickSetLanguage::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickSetLanguage, UI::Buttons::Components::AbstractClasses::OnButtonClick>(
            "Brantel.Localisation.Components.OnButtonClickSetLanguage")
        .Field("Language", &OnButtonClickSetLanguage::Language);
}

} // namespace Brantel::Localisation::Components
