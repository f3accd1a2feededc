#pragma once
// A component that places the children of its object; run by the canvas layout, parents first.
// The layout runs a group again when its children changed, when it was enabled, or when its
// settings differ from those it last placed with.

#include "Engine/Core/Behaviour.h"

namespace Engine {

class LayoutGroup : public Behaviour {
public:
    /// Sets the rectangles of the active children.
    virtual void SetLayout() = 0;

    /// Whether the group must place its children again although none of them changed.
    bool NeedsLayout() const { return m_needsLayout || SettingsChanged(); }
    /// Places the children and remembers the settings used.
    void RunLayout()
    {
        SetLayout();
        RecordSettings();
        m_needsLayout = false;
    }

    void OnEnable() override { m_needsLayout = true; }

protected:
    /// Whether the settings differ from those recorded; a group that records none is run by
    /// every layout of its canvas.
    virtual bool SettingsChanged() const { return true; }
    virtual void RecordSettings() {}

private:
    bool m_needsLayout = true;
};

} // namespace Engine
