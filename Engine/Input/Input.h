#pragma once
// The input facade scripts read: the pointer, pointer buttons, keys, named buttons and axes
// of the current frame. Without an input system everything reads as idle.
//
// Named buttons: "Fire1" (primary pointer button, left ctrl), "Fire2" (secondary button, left
// alt), "Fire3" (middle button, left shift), "Jump" (space), "Submit" (return, keypad enter),
// "Cancel" (escape). Axes: "Mouse X" and "Mouse Y" (pointer movement this frame in pixels
// times the sensitivity), "Horizontal" and "Vertical" (arrows and a/d, s/w: -1, 0 or 1).

#include "Engine/Core/Application.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"

#include <string_view>

namespace Engine {

class Input {
public:
    /// Pointer position in screen pixels, origin bottom-left; z is 0.
    static Vector3 mousePosition();
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// By key name (see KeyCodeFromName); an unknown name logs an error and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    /// Named buttons; an unknown name logs an error (once per name) and reads false.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// Named axes; an unknown name logs an error (once per name) and reads 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    /// Scales "Mouse X" and "Mouse Y"; 0.1 by default.
    static float mouseSensitivity();
    static void SetMouseSensitivity(float sensitivity);

    /// Fingers on the screen (mouse presses do not count).
    static int32_t touchCount();
    static bool touchSupported();
    /// The device's orientation; on the desktop it follows the window's aspect unless set.
    static DeviceOrientation deviceOrientation();
};

} // namespace Engine
