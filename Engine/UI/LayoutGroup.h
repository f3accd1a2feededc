#pragma once
// A component that places the children of its object; run by the canvas layout, parents first.

#include "Engine/Core/Behaviour.h"

namespace Engine {

class LayoutGroup : public Behaviour {
public:
    /// Sets the rectangles of the active children.
    virtual void SetLayout() = 0;
};

} // namespace Engine
