#pragma once
// A selectable that runs `onClick` when clicked while interactable.

#include "Engine/Reflection/BoundEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Designer-bound calls, then code listeners.
    BoundEvent onClick;

    /// Clicks the button as the player would (nothing when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& data) override;

    static void RegisterType(TypeRegistry& registry);
};

} // namespace Engine
