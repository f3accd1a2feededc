/*
 * Ties a click listener to the component's lifetime: Start finds the button and subscribes, and
 * OnDestroy unsubscribes with the stored id. A subclass that overrides either one must call the
 * base version.
 */
#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components::AbstractClasses {

void OnButtonClick::Start()
{
    auto* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("OnButtonClick: No button found on " + gameObject()->name());
        return;
    }
    m_button = Engine::Ref<Engine::Button>(button);
    // The listener is removed on destroy, so it never runs on a component that is gone.
    m_listener = button->onClick.AddListener([this] { OnClick(); });
}

void OnButtonClick::OnDestroy()
{
    // An id of -1 means Start never subscribed, and the button itself may already be gone; in both
    // cases there is nothing to remove.
    if (Engine::Button* button = m_button.get(); button && m_listener >= 0)
        button->onClick.RemoveListener(m_listener);
    m_listener = -1;
}

void OnButtonClick::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnButtonClick, Engine::MonoBehaviour>("Brantel.UI.Buttons.Components.AbstractClasses.OnButtonClick");
}

} // namespace Brantel::UI::Buttons::Components::AbstractClasses
