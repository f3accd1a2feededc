#pragma once
// Pauses the running level and shows the pause window when clicked.

#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"

namespace Brantel::UI::Buttons::Components {

class OnButtonClickPauseLevel : public AbstractClasses::OnButtonClick {
public:
    /// The time scale while paused.
    float TimeScale = 0;

    void OnClick() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Buttons::Components
