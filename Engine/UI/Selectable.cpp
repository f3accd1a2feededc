/*
 * Turns pointer and selection events into one visual state and fades a target graphic to that
 * state's tint. The event handlers only record flags (hovered, pressed, selected) and then call
 * ApplyState, which asks currentSelectionState to rank them and picks the colour. Interactability
 * comes before the flags, so SetInteractable, OnEnable and OnDisable call ApplyState as well. A
 * new path that changes a flag must do the same, or the graphic keeps its old tint.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

void ColorBlock::DescribeFields(RecordFields<ColorBlock>& f)
{
    f.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

// Listed from construction to destruction, not from enable to disable, so allSelectables() also
// returns disabled widgets.
Selectable::Selectable() { InstanceList<Selectable>::Add(this); }
Selectable::~Selectable() { InstanceList<Selectable>::Remove(this); }

// Turning interaction off ends a press in progress and gives up the event system's selection if
// this object holds it. m_hovered is kept, so a widget switched back on under the pointer shows as
// highlighted without a new enter event.
void Selectable::SetInteractable(bool v)
{
    m_interactable = v;
    if (!v) {
        m_pressed = false;
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    ApplyState();
}

bool Selectable::IsInteractable() const { return m_interactable && isActiveAndEnabled(); }

// The order of the tests is the priority. A widget that is selected and hovered reports Selected,
// and while held down it reports Pressed; a disabled one ignores all three flags.
Selectable::SelectionState Selectable::currentSelectionState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_pressed)
        return SelectionState::Pressed;
    if (m_selected)
        return SelectionState::Selected;
    if (m_hovered)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Only ColorTint with a target graphic has an effect here; the other transitions return early.
void Selectable::ApplyState()
{
    Graphic* target = m_targetGraphic.get();
    if (m_transition != Transition::ColorTint || !target)
        return;
    Color c = m_colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal:
        c = m_colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = m_colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = m_colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = m_colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = m_colors.disabledColor;
        break;
    }
    // The multiplier scales alpha along with the colour channels: with 0.5, a normal white becomes
    // (0.5, 0.5, 0.5, 0.5).
    const float k = m_colors.colorMultiplier;
    target->CrossFadeColor(Color(c.r * k, c.g * k, c.b * k, c.a * k), m_colors.fadeDuration, true, true);
}

void Selectable::Select()
{
    if (EventSystem* es = EventSystem::current())
        es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_hovered = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&)
{
    m_hovered = false;
    ApplyState();
}
// A press is ignored while not interactable, but the release below is handled regardless, so
// m_pressed cannot stay set if the widget is disabled between the two.
void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable())
        return;
    m_pressed = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&)
{
    m_pressed = false;
    ApplyState();
}
void Selectable::OnSelect(BaseEventData&)
{
    m_selected = true;
    ApplyState();
}
void Selectable::OnDeselect(BaseEventData&)
{
    m_selected = false;
    ApplyState();
}

void Selectable::Awake()
{
    // An assigned graphic wins; the one on this object is only the fallback.
    if (!m_targetGraphic)
        m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

// Hover and press are dropped here so that they do not show again at the next enable. m_selected
// is left to OnSelect and OnDeselect.
void Selectable::OnDisable()
{
    m_hovered = m_pressed = false;
    ApplyState();
}

void Selectable::RegisterType(TypeRegistry& registry)
{
    registry.Enum<Transition>("Engine.UI.Selectable.Transition", {{"None", Transition::None},
                                                                  {"ColorTint", Transition::ColorTint},
                                                                  {"SpriteSwap", Transition::SpriteSwap},
                                                                  {"Animation", Transition::Animation}});
    // Interactable, transition and target graphic are written through their setters, while the
    // colours are bound to the member itself, so writing them does not run ApplyState.
    registry.Class<Selectable, Behaviour>("Engine.UI.Selectable")
        .Field("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition, &Selectable::SetTransition)
        .Field("colors", &Selectable::m_colors)
        .Field("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
}

} // namespace Engine
