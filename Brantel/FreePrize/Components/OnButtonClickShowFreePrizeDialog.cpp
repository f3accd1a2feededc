/*
 * Passes a click on the button widget of this component's own object to the free prize manager.
 * Start adds the listener, the listener calls OnClick, and OnClick asks the manager for its dialog
 * without looking at the time left.
 */
#include "Brantel/FreePrize/Components/OnButtonClickShowFreePrizeDialog.h"

#include "Brantel/FreePrize/Components/FreePrizeManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"

namespace Brantel::FreePrize::Components {

void OnButtonClickShowFreePrizeDialog::Start()
{
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        // The listener tests this reference before calling OnClick, because the button may still
        // hold the listener when the component is gone.
        Engine::Ref<OnButtonClickShowFreePrizeDialog> self(this);
        button->onClick.AddListener([self] {
            if (self)
                self->OnClick();
        });
    }
}

void OnButtonClickShowFreePrizeDialog::OnClick()
{
    if (FreePrizeManager::IsActive())
        FreePrizeManager::Instance()->ShowFreePrizeDialog();
}

void OnButtonClickShowFreePrizeDialog::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickShowFreePrizeDialog, Engine::MonoBehaviour>(
            "Brantel.FreePrize.Components.OnButtonClickShowFreePrizeDialog")
        .Method("OnClick", &OnButtonClickShowFreePrizeDialog::OnClick);
}

} // namespace Brantel::FreePrize::Components
