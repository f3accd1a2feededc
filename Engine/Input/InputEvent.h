#pragma once
// One raw input event as a back-end delivers it. Positions are screen pixels with the origin
// at the bottom-left corner.

#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

struct InputEvent {
    enum class Type : uint8_t { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    Vector2 position{0, 0};
    /// Pointer button (0 primary, 1 secondary, 2 middle).
    int32_t button = 0;
    KeyCode key = KeyCode::None;
    /// The pointer is a finger: a press counts as a touch.
    bool touch = false;
};

} // namespace Engine
