#pragma once
// Keyboard keys and pointer buttons as one code space (the numbers are the usual ones of
// component engines: printable keys are their ASCII codes, Mouse0 is 323).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

/// Codes below this bound index the key state tables.
inline constexpr int32_t kKeyCodeCount = 512;

/// The code for a key name as input scripts and `GetKey(name)` write them: "escape", "space",
/// "return", "enter", "a".."z", "0".."9", "up", "down", "left", "right", "left shift",
/// "left ctrl", "mouse 0" ... Case-insensitive; none for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
/// The name KeyCodeFromName reads back as `key` (lower case); none for keys without one.
std::optional<std::string> KeyCodeName(KeyCode key);

} // namespace Engine
