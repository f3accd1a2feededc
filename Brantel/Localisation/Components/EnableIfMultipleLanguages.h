#pragma once
// Shows one object and hides another depending on whether the game offers more than one
// language (a language choice is pointless with one).

#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObject.h"

namespace Brantel::Localisation::Components {

class EnableIfMultipleLanguages : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
public:
    bool IsConditionMet() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Localisation::Components
