#pragma once
// Designer settings of localisation: where the tables come from and which languages are offered.

#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Engine/Assets/ScriptableObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brantel::Localisation::ObjectModel {

class LocalisationConfiguration : public Engine::ScriptableObject {
public:
    /// Registers the class, its fields and SetupModeType.
    static void RegisterType(Engine::TypeRegistry& registry);

    enum class SetupModeType : int32_t { Auto = 0, Specified = 1 };

    /// Auto: the tables in the resources folder; Specified: SpecifiedLocalisationData.
    SetupModeType SetupMode = SetupModeType::Auto;
    /// Tables merged in order in Specified mode.
    std::vector<Engine::Ref<LocalisationData>> SpecifiedLocalisationData;
    /// Languages the game offers, in order; empty offers every language of the tables.
    std::vector<std::string> SupportedLanguages;
};

} // namespace Brantel::Localisation::ObjectModel
