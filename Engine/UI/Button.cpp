/*
 * Turns clicks with pointer button 0 into onClick calls; pointer and direct presses share Press,
 * where a button that is not interactable ignores them.
 */
#include "Engine/UI/Button.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void Button::Press()
{
    if (IsInteractable())
        onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button == 0)
        Press();
}

void Button::RegisterType(TypeRegistry& registry)
{
    registry.Class<Button, Selectable>("Engine.UI.Button")
        .Field("onClick", &Button::onClick)
        .Method("Press", &Button::Press);
}

} // namespace Engine
