#pragma once
// Swaps one dialog for another on a tap or click anywhere, if the first is shown. Open dialogs
// swallow the tap (its base's rule), so this suits a dialog whose body is active from the start.

#include "Brantel/Input/Components/OnMouseClickOrTap.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"

namespace Brantel::UI::Buttons::Components {

class OnMouseClickOrTapSwapDialogInstance : public Input::Components::OnMouseClickOrTap {
public:
    Engine::Ref<Dialogs::Components::DialogInstance> Source;
    Engine::Ref<Dialogs::Components::DialogInstance> Target;

    void RunMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Buttons::Components
