/*
 * Keeps the pointer, button and key state that the rest of the engine reads for one frame. Input
 * clears the last frame's edges, polls the back-end, runs each event through Apply, and only then
 * lets PointerEvents call its hooks, so those hooks see the finished state.
 */
#include "Engine/Input/InputSystem.h"

namespace Engine {

InputSystem* InputSystem::Current()
{
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindSystem<InputSystem>() : nullptr;
}

InputSystem* InputSystem::Install(std::unique_ptr<InputBackend> backend)
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    // An existing system is reused, so held keys and the hovered object survive a change of
    // back-end.
    InputSystem* system = rt->FindSystem<InputSystem>();
    if (!system)
        system = static_cast<InputSystem*>(rt->AdoptSystem(std::make_unique<InputSystem>()));
    system->m_backend = std::move(backend);
    // Poll times count from here: installed at 12 s, a frame at 12.5 s polls with 0.5.
    system->m_origin = rt->unscaledTime();
    return system;
}

void InputSystem::Input()
{
    // Only the edges are cleared; m_held carries over until a release arrives.
    m_down.reset();
    m_up.reset();
    const Vector2 before = m_pointer;
    if (m_backend) {
        m_events.clear();
        const Runtime* rt = Runtime::Current();
        m_backend->Poll(rt ? rt->unscaledTime() - m_origin : 0, m_events);
        for (const InputEvent& e : m_events)
            Apply(e);
    }
    // Net movement over the frame: x going 10, 30, 25 gives 15.
    m_pointerDelta = m_pointer - before;
    m_pointerEvents.Process(*this);
}

void InputSystem::Apply(const InputEvent& e)
{
    switch (e.type) {
    case InputEvent::Type::PointerMove:
        m_pointer = e.position;
        break;
    case InputEvent::Type::PointerDown:
    case InputEvent::Type::PointerUp: {
        m_pointer = e.position;
        if (e.button < 0 || e.button > 2)
            break;
        const int32_t i = static_cast<int32_t>(KeyCode::Mouse0) + e.button;
        const bool down = e.type == InputEvent::Type::PointerDown;
        // An edge is set only when the state changes, so a repeated down event while held is
        // ignored. A press and release within one frame leaves both edges set.
        if (down && !m_held[i]) {
            m_held[i] = true;
            m_down[i] = true;
        } else if (!down && m_held[i]) {
            m_held[i] = false;
            m_up[i] = true;
        }
        if (down && e.touch && !m_touchPress[e.button]) {
            m_touchPress[e.button] = true;
            // Counted once per button; a release lowers the count only if a touch had raised it.
            ++m_touchCount;
        } else if (!down && m_touchPress[e.button]) {
            m_touchPress[e.button] = false;
            --m_touchCount;
        }
        break;
    }
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp: {
        const int32_t i = Index(e.key);
        if (i < 0)
            break;
        if (e.type == InputEvent::Type::KeyDown && !m_held[i]) {
            m_held[i] = true;
            m_down[i] = true;
        } else if (e.type == InputEvent::Type::KeyUp && m_held[i]) {
            m_held[i] = false;
            m_up[i] = true;
        }
        break;
    }
    }
}

} // namespace Engine
