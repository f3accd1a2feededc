#pragma once
// Makes Language the current language when clicked, if the game can use it; every localised
// label then follows.

#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"

#include <string>

namespace Brantel::Localisation::Components {

class OnButtonClickSetLanguage : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    std::string Language;

    void OnClick() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Localisation::Components
