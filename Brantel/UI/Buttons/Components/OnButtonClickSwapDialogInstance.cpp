/*
 * A click closes Source and has it open Target, all through DialogInstance::SwapTo.
 */
#include "Brantel/UI/Buttons/Components/OnButtonClickSwapDialogInstance.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnButtonClickSwapDialogInstance::OnClick()
{
    // With Source unset or hidden, Target is not opened on its own; with Target unset, the swap
    // just closes Source.
    if (Source && Source->IsShown())
        Source->SwapTo(Target.get());
}

void OnButtonClickSwapDialogInstance::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickSwapDialogInstance, AbstractClasses::OnButtonClick>(
            "Brantel.UI.Buttons.Components.OnButtonClickSwapDialogInstance")
        .Field("Source", &OnButtonClickSwapDialogInstance::Source)
        .Field("Target", &OnButtonClickSwapDialogInstance::Target);
}

} // namespace Brantel::UI::Buttons::Components
