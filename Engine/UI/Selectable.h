#pragma once
// Base of the widgets the player operates: interactable or not, and a colour-tint transition
// on a target graphic that follows the state (normal, highlighted, pressed, selected,
// disabled). Tints are applied at once.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class TypeRegistry;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void DescribeFields(RecordFields<ColorBlock>& f);
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable();
    ~Selectable() override;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition t) { m_transition = t; }
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(ColorBlock c) { m_colors = c; }
    Ref<Graphic> targetGraphic() const { return m_targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> g) { m_targetGraphic = g; }
    /// Also a graphic up the hierarchy, or a parent canvas group rule, could disable it; here
    /// the flag and being active and enabled decide.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    /// Makes this the event system's selection.
    void Select();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Selectable*>& allSelectables() { return InstanceList<Selectable>::All(); }
    static void RegisterType(TypeRegistry& registry);

protected:
    void ApplyState();

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    Ref<Graphic> m_targetGraphic;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_selected = false;
};

} // namespace Engine
