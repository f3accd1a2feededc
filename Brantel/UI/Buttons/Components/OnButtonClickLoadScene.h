#pragma once
// Loads a scene, with the game's transitions, when clicked.

#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"

#include <string>

namespace Brantel::UI::Buttons::Components {

class OnButtonClickLoadScene : public AbstractClasses::OnButtonClick {
public:
    std::string SceneName;

    void OnClick() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Buttons::Components
