#pragma once
// Base of the components that restyle a button as its state changes: it follows the button's
// interactable flag each frame and the pointer and selection events on its object, and calls
// StateChanged after each change. StateColor picks the colour for the current state.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Buttons::Components::AbstractClasses {

class SyncState : public Engine::MonoBehaviour,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::ISelectHandler,
                  public Engine::IDeselectHandler {
public:
    bool IsInteractable = false;
    bool IsPointerOver = false;
    bool IsPointerDown = false;
    bool IsSelected = false;

    void Awake() override;
    void Update() override;

    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnSelect(Engine::BaseEventData& data) override;
    void OnDeselect(Engine::BaseEventData& data) override;

    virtual void StateChanged() = 0;

    /// The colour of the current state: disabled, pressed (over and down), highlighted (over,
    /// or selected), else normal. Down without over (dragged off) counts as not pressed.
    Engine::Color StateColor(Engine::Color normal, Engine::Color highlighted, Engine::Color pressed,
                             Engine::Color disabled) const;

    Engine::Button* ButtonComponent() const { return m_button.get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Button> m_button;
};

} // namespace Brantel::UI::Buttons::Components::AbstractClasses
