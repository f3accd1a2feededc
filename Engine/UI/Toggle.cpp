/*
 * Runs every state change through Set, which applies the group's rule, stores the value, has the
 * group turn the others off, shows or hides the graphic and then reports.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/ToggleGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify)
{
    if (m_isOn == on)
        return;
    ToggleGroup* group = m_group.get();
    // An inactive or disabled toggle may go off even when it is the last one on.
    if (!on && group && !group->allowSwitchOff() && isActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* t : group->toggles())
            otherOn |= t != this && t->isOn();
        if (!otherOn)
            return; // the last toggle of a group that needs one stays on
    }
    // Stored before the group is told: the others are switched off through Set, which may refuse
    // unless it finds another toggle on, here this one.
    m_isOn = on;
    if (on && group)
        group->NotifyToggleOn(this);
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(m_isOn);
}

void Toggle::SetGraphic(Ref<Graphic> g)
{
    m_graphic = g;
    ShowGraphic();
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    m_group = group;
    if (m_isOn && group)
        group->NotifyToggleOn(this);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = m_graphic.get())
        g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button == 0 && IsInteractable())
        SetIsOn(!m_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::RegisterType(TypeRegistry& registry)
{
    registry.Class<Toggle, Selectable>("Engine.UI.Toggle")
        .Field("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Field("group", &Toggle::group, &Toggle::SetGroup)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

} // namespace Engine
