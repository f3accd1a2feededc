#pragma once
// An on/off selectable: a click flips `isOn`, the check graphic shows while on, and
// `onValueChanged` reports each change. Toggles of one ToggleGroup let at most one be on.

#include "Engine/UI/Selectable.h"
#include "Engine/UI/ValueEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ValueEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    /// Changes the state and reports it (when it changed).
    void SetIsOn(bool on);
    /// Changes the state without reporting.
    void SetIsOnWithoutNotify(bool on);
    /// Shown while on.
    Ref<Graphic> graphic() const { return m_graphic; }
    void SetGraphic(Ref<Graphic> g);
    Ref<ToggleGroup> group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;

    static void RegisterType(TypeRegistry& registry);

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool m_isOn = true;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

} // namespace Engine
