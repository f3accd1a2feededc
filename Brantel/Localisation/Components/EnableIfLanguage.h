#pragma once
// Shows one object and hides another depending on whether the current language is Language.
// Evaluated when its base runs; it does not follow later language changes.

#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObject.h"

#include <string>

namespace Brantel::Localisation::Components {

class EnableIfLanguage : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
public:
    /// Compared exactly with the current language's name.
    std::string Language;

    bool IsConditionMet() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Localisation::Components
