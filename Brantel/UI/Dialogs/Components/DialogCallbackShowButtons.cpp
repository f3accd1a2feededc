/*
 * Reveals a dialog's Ok button by name alone, searching up from this object for the panel and then
 * down for the button. ShowDialogButtons is registered as a method so that it can be called by
 * name.
 */
#include "Brantel/UI/Dialogs/Components/DialogCallbackShowButtons.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Dialogs::Components {

using GameObjects::GameObjectHelper;

void DialogCallbackShowButtons::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<DialogCallbackShowButtons, Engine::MonoBehaviour>(
            "Brantel.UI.Dialogs.Components.DialogCallbackShowButtons")
        .Field("Buttons", &DialogCallbackShowButtons::Buttons)
        .Method("ShowDialogButtons", &DialogCallbackShowButtons::ShowDialogButtons);
}

void DialogCallbackShowButtons::ShowDialogButtons()
{
    Engine::GameObject* panel = GameObjectHelper::GetParentNamedGameObject(gameObject(), "Panel");
    // A missing panel ends the call quietly, as a panel without an OkButton does.
    if (!panel)
        return;
    if (Engine::GameObject* ok = GameObjectHelper::GetChildNamedGameObject(panel, "OkButton", true))
        ok->SetActive(true);
}

} // namespace Brantel::UI::Dialogs::Components
