/*
 * Collects button state into four flags and reports changes through StateChanged. Pointer and
 * selection events set their flag directly, while the interactable flag is polled in Update.
 * Subclasses read the flags or StateColor when notified.
 */
#include "Brantel/UI/Buttons/Components/AbstractClasses/SyncState.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components::AbstractClasses {

void SyncState::Awake()
{
    if (auto* button = GetComponent<Engine::Button>())
        m_button = Engine::Ref<Engine::Button>(button);
    // Without a button this stays false, so StateColor gives the disabled colour.
    IsInteractable = m_button && m_button->interactable();
    // Called unconditionally so the starting look is applied; a subclass must be ready for it
    // during Awake.
    StateChanged();
}

void SyncState::Update()
{
    Engine::Button* button = m_button.get();
    // Comparing with the stored flag keeps StateChanged from running every frame.
    if (!button || button->interactable() == IsInteractable)
        return;
    IsInteractable = button->interactable();
    StateChanged();
}

void SyncState::OnPointerEnter(Engine::PointerEventData& /*data*/)
{
    IsPointerOver = true;
    StateChanged();
}

void SyncState::OnPointerExit(Engine::PointerEventData& /*data*/)
{
    IsPointerOver = false;
    StateChanged();
}

void SyncState::OnPointerDown(Engine::PointerEventData& /*data*/)
{
    IsPointerDown = true;
    StateChanged();
}

void SyncState::OnPointerUp(Engine::PointerEventData& /*data*/)
{
    IsPointerDown = false;
    StateChanged();
}

void SyncState::OnSelect(Engine::BaseEventData& /*data*/)
{
    IsSelected = true;
    StateChanged();
}

void SyncState::OnDeselect(Engine::BaseEventData& /*data*/)
{
    IsSelected = false;
    StateChanged();
}

// The order of the tests sets the priority: a selected button that is pressed and then dragged off
// shows highlighted, and a disabled one ignores the other flags.
Engine::Color SyncState::StateColor(Engine::Color normal, Engine::Color highlighted, Engine::Color pressed,
                                    Engine::Color disabled) const
{
    if (!IsInteractable)
        return disabled;
    if (IsPointerOver)
        return IsPointerDown ? pressed : highlighted;
    return IsSelected ? highlighted : normal;
}

void SyncState::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SyncState, Engine::MonoBehaviour>("Brantel.UI.Buttons.Components.AbstractClasses.SyncState");
}

} // namespace Brantel::UI::Buttons::Components::AbstractClasses
