/*
 * Describes the localisation settings to the type registry, so that their values can be reached by
 * name.
 */
#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation::ObjectModel {

void LocalisationConfiguration::RegisterType(Engine::TypeRegistry& registry)
{
    // The names are given as strings apart from the enumerators, so renaming an enumerator in C++
    // leaves the registered name unchanged.
    registry.Enum<SetupModeType>("Brantel.Localisation.ObjectModel.LocalisationConfiguration.SetupModeType",
                                 {{"Auto", SetupModeType::Auto}, {"Specified", SetupModeType::Specified}});
    // Field names are strings too, and a new setting needs its own line here to be registered.
    registry
        .Class<LocalisationConfiguration, Engine::ScriptableObject>(
            "Brantel.Localisation.ObjectModel.LocalisationConfiguration")
        .Field("SetupMode", &LocalisationConfiguration::SetupMode)
        .Field("SpecifiedLocalisationData", &LocalisationConfiguration::SpecifiedLocalisationData)
        .Field("SupportedLanguages", &LocalisationConfiguration::SupportedLanguages);
}

} // namespace Brantel::Localisation::ObjectModel
