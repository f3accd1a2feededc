#pragma once
// Lets a dialog's show animation reveal its Ok button when it has played, from an animation
// event calling ShowDialogButtons.

#include "Brantel/UI/Dialogs/Components/DialogButtonsType.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class DialogCallbackShowButtons : public Engine::MonoBehaviour {
public:
    /// Kept for scene files; the Ok button is shown whatever it says.
    DialogButtonsType Buttons = DialogButtonsType::Ok;

    /// Activates "OkButton" (inactive included) in the nearest "Panel" at or above this object.
    void ShowDialogButtons();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Dialogs::Components
