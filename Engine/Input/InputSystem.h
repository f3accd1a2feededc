#pragma once
// Turns a back-end's events into per-frame input state at the start of each frame's input
// phase, then raises the pointer calls on shapes. The Input facade reads this state.

#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputBackend.h"
#include "Engine/Input/PointerEvents.h"

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <unordered_set>

namespace Engine {

class InputSystem : public RuntimeSystem {
public:
    /// Gives the current runtime's input system (created when missing) a new back-end, whose
    /// clock starts now. Returns the system, or none without a runtime.
    static InputSystem* Install(std::unique_ptr<InputBackend> backend);
    static InputSystem* Current();

    void Input() override;
    InputBackend* backend() const { return m_backend.get(); }
    /// Hands the back-end over (to wrap it, say); the system has none until the next Install.
    std::unique_ptr<InputBackend> ReleaseBackend() { return std::move(m_backend); }

    // State of this frame --------------------------------------------------------------------
    Vector2 pointerPosition() const { return m_pointer; }
    Vector2 pointerDelta() const { return m_pointerDelta; }
    bool Held(KeyCode key) const { return Index(key) >= 0 && m_held[Index(key)]; }
    bool WentDown(KeyCode key) const { return Index(key) >= 0 && m_down[Index(key)]; }
    bool WentUp(KeyCode key) const { return Index(key) >= 0 && m_up[Index(key)]; }
    bool anyHeld() const { return m_held.any(); }
    bool anyDown() const { return m_down.any(); }
    int32_t touchCount() const { return m_touchCount; }

    PointerEvents& pointerEvents() { return m_pointerEvents; }

    /// Applies one event to the state now (the back-ends' events go through here).
    void Apply(const InputEvent& e);

private:
    static int32_t Index(KeyCode key)
    {
        const int32_t i = static_cast<int32_t>(key);
        return i > 0 && i < kKeyCodeCount ? i : -1;
    }

    std::unique_ptr<InputBackend> m_backend;
    double m_origin = 0;
    std::vector<InputEvent> m_events;
    Vector2 m_pointer{0, 0};
    Vector2 m_pointerDelta{0, 0};
    std::bitset<kKeyCodeCount> m_held, m_down, m_up;
    std::array<bool, 3> m_touchPress{};
    int32_t m_touchCount = 0;
    PointerEvents m_pointerEvents;
};

} // namespace Engine
