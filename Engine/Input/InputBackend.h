#pragma once
// Where input comes from (a window's devices, a script).

#include "Engine/Input/InputEvent.h"

#include <vector>

namespace Engine {

class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Appends, in order, the events that happened up to `time` (seconds of unscaled time
    /// since the back-end was installed).
    virtual void Poll(double time, std::vector<InputEvent>& out) = 0;
};

} // namespace Engine
