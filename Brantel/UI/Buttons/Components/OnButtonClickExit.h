#pragma once
// Quits the game when clicked.

#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"

namespace Brantel::UI::Buttons::Components {

class OnButtonClickExit : public AbstractClasses::OnButtonClick {
public:
    void OnClick() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Buttons::Components
