/*
 * Works out a group's members on demand by searching the selectables for toggles that point to it,
 * so there is no member list to keep in step.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    for (Toggle* t : toggles())
        if (t != toggle && t->isOn())
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const
{
    for (Toggle* t : toggles())
        if (t->isOn())
            return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::toggles() const
{
    std::vector<Toggle*> out;
    for (Selectable* s : Selectable::allSelectables())
        if (auto* t = dynamic_cast<Toggle*>(s); t && t->group().get() == this && !t->IsMarkedForDestruction())
            out.push_back(t);
    return out;
}

void ToggleGroup::RegisterType(TypeRegistry& registry)
{
    registry.Class<ToggleGroup, Behaviour>("Engine.UI.ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

} // namespace Engine
