/*
 * Does the dialog swap in RunMethod, overriding the tap-or-click base, rather than in a button's
 * OnClick.
 */
#include "Brantel/UI/Buttons/Components/OnMouseClickOrTapSwapDialogInstance.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnMouseClickOrTapSwapDialogInstance::RunMethod()
{
    // The input is not tied to a button, so this test matters: once Source has closed, later taps
    // find it hidden and do nothing.
    if (Source && Source->IsShown())
        Source->SwapTo(Target.get());
}

void OnMouseClickOrTapSwapDialogInstance::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnMouseClickOrTapSwapDialogInstance, Input::Components::OnMouseClickOrTap>(
            "Brantel.UI.Buttons.Components.OnMouseClickOrTapSwapDialogInstance")
        .Field("Source", &OnMouseClickOrTapSwapDialogInstance::Source)
        .Field("Target", &OnMouseClickOrTapSwapDialogInstance::Target);
}

} // namespace Brantel::UI::Buttons::Components
