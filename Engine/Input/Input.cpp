/*
 * Answers questions about this frame's input by passing them to the current runtime's InputSystem,
 * which is looked up on each call. Button names go through a fixed table and key names through
 * KeyCodeFromName; one shared template for each then applies the held, went-down or went-up test
 * that the public method passes in. Axes are worked out here from pointer movement or held keys.
 * The only state kept is the mouse sensitivity and the names already reported, both held in a
 * ProcessState.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Input/InputSystem.h"

#include <fmt/format.h>

#include <initializer_list>
#include <set>
#include <string>

namespace Engine {
namespace {

struct FacadeState {
    float sensitivity = 0.1f;
    // Holds "kind:name" keys, so a button and an axis with the same unknown name are each
    // reported.
    std::set<std::string, std::less<>> reported;
};

FacadeState& State()
{
    static ProcessState<FacadeState> state;
    return *state;
}

const InputSystem* System() { return InputSystem::Current(); }

void ReportOnce(std::string_view kind, std::string_view name)
{
    std::string key = fmt::format("{}:{}", kind, name);
    // insert gives true only when the key is new, so a script asking every frame does not flood
    // the log.
    if (State().reported.insert(key).second)
        Log::Error(fmt::format("Input {} \"{}\" is not set up", kind, name));
}

// The lists are static, and so are the arrays behind them, so the returned pointer stays valid
// after the call. Matching is exact: "fire1" is unknown, although key names ignore case.
const std::initializer_list<KeyCode>* ButtonKeys(std::string_view name)
{
    static const std::initializer_list<KeyCode> fire1{KeyCode::Mouse0, KeyCode::LeftControl};
    static const std::initializer_list<KeyCode> fire2{KeyCode::Mouse1, KeyCode::LeftAlt};
    static const std::initializer_list<KeyCode> fire3{KeyCode::Mouse2, KeyCode::LeftShift};
    static const std::initializer_list<KeyCode> jump{KeyCode::Space};
    static const std::initializer_list<KeyCode> submit{KeyCode::Return, KeyCode::KeypadEnter};
    static const std::initializer_list<KeyCode> cancel{KeyCode::Escape};
    if (name == "Fire1")
        return &fire1;
    if (name == "Fire2")
        return &fire2;
    if (name == "Fire3")
        return &fire3;
    if (name == "Jump")
        return &jump;
    if (name == "Submit")
        return &submit;
    if (name == "Cancel")
        return &cancel;
    return nullptr;
}

// The name is checked before the system, so an unknown name is reported even when no input system
// exists. The keys are tested one by one and the first match wins: with Fire1 held by the pointer
// button, pressing left ctrl makes GetButtonDown true again.
template <class Test>
bool Button(std::string_view name, Test test)
{
    const auto* keys = ButtonKeys(name);
    if (!keys) {
        ReportOnce("button", name);
        return false;
    }
    const InputSystem* s = System();
    if (!s)
        return false;
    for (KeyCode k : *keys)
        if (test(*s, k))
            return true;
    return false;
}

template <class Test>
bool Named(std::string_view name, Test test)
{
    const auto key = KeyCodeFromName(name);
    if (!key) {
        ReportOnce("key", name);
        return false;
    }
    const InputSystem* s = System();
    return s && test(*s, *key);
}

KeyCode MouseKey(int32_t button)
{
    // Mouse0 is 323, so button 2 gives 325, which is Mouse2. Other numbers give None, which
    // InputSystem reads as not pressed.
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(323 + button) : KeyCode::None;
}

} // namespace

Vector3 Input::mousePosition()
{
    const InputSystem* s = System();
    return s ? Vector3(s->pointerPosition(), 0) : Vector3(0);
}

bool Input::GetMouseButton(int32_t b) { return System() && System()->Held(MouseKey(b)); }
bool Input::GetMouseButtonDown(int32_t b) { return System() && System()->WentDown(MouseKey(b)); }
bool Input::GetMouseButtonUp(int32_t b) { return System() && System()->WentUp(MouseKey(b)); }

bool Input::GetKey(KeyCode key) { return System() && System()->Held(key); }
bool Input::GetKeyDown(KeyCode key) { return System() && System()->WentDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System() && System()->WentUp(key); }
bool Input::GetKey(std::string_view name)
{
    return Named(name, [](const InputSystem& s, KeyCode k) { return s.Held(k); });
}
bool Input::GetKeyDown(std::string_view name)
{
    return Named(name, [](const InputSystem& s, KeyCode k) { return s.WentDown(k); });
}
bool Input::GetKeyUp(std::string_view name)
{
    return Named(name, [](const InputSystem& s, KeyCode k) { return s.WentUp(k); });
}
bool Input::anyKey() { return System() && System()->anyHeld(); }
bool Input::anyKeyDown() { return System() && System()->anyDown(); }

bool Input::GetButton(std::string_view name)
{
    return Button(name, [](const InputSystem& s, KeyCode k) { return s.Held(k); });
}
bool Input::GetButtonDown(std::string_view name)
{
    return Button(name, [](const InputSystem& s, KeyCode k) { return s.WentDown(k); });
}
bool Input::GetButtonUp(std::string_view name)
{
    return Button(name, [](const InputSystem& s, KeyCode k) { return s.WentUp(k); });
}

float Input::GetAxisRaw(std::string_view name)
{
    const InputSystem* s = System();
    // Captures a system that may be null and then reads false, so the key axes come out as 0
    // without a check of their own.
    auto held = [s](KeyCode k) { return s && s->Held(k); };
    if (name == "Mouse X")
        return s ? s->pointerDelta().x * State().sensitivity : 0.0f;
    if (name == "Mouse Y")
        return s ? s->pointerDelta().y * State().sensitivity : 0.0f;
    // The two bools subtract as integers: right alone gives 1, left alone -1, both or neither 0.
    // Holding D and the right arrow together still gives 1.
    if (name == "Horizontal")
        return static_cast<float>((held(KeyCode::RightArrow) || held(KeyCode::D)) -
                                  (held(KeyCode::LeftArrow) || held(KeyCode::A)));
    if (name == "Vertical")
        return static_cast<float>((held(KeyCode::UpArrow) || held(KeyCode::W)) -
                                  (held(KeyCode::DownArrow) || held(KeyCode::S)));
    ReportOnce("axis", name);
    return 0;
}

// Applies no smoothing, so a key axis jumps straight between -1, 0 and 1.
float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

float Input::mouseSensitivity() { return State().sensitivity; }
void Input::SetMouseSensitivity(float sensitivity) { State().sensitivity = sensitivity; }

int32_t Input::touchCount() { return System() ? System()->touchCount() : 0; }
bool Input::touchSupported() { return false; }
DeviceOrientation Input::deviceOrientation() { return Screen::orientation(); }

} // namespace Engine
