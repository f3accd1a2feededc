#pragma once
// Toggles that belong together: turning one on turns the others off, and unless switching off
// is allowed the last one on stays on.

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace Engine {

class Toggle;
class TypeRegistry;

class ToggleGroup : public Behaviour {
public:
    /// Whether every toggle of the group may be off.
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { m_allowSwitchOff = v; }
    /// Turns the other toggles of the group off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> toggles() const;

    static void RegisterType(TypeRegistry& registry);

private:
    bool m_allowSwitchOff = false;
};

} // namespace Engine
