#pragma once
// Which per-frame hooks a behaviour type overrides, worked out at compile time, so the runtime
// schedules only those (a type that does not override Update costs nothing per frame).

#include <cstdint>
#include <type_traits>

namespace Engine {

enum class FrameHook : uint8_t { FixedUpdate = 0, Update = 1, LateUpdate = 2, Count = 3 };

class Behaviour;

/// Bit i set when T overrides hook i. Overrides must be public for the test to see them.
template <class T>
constexpr uint32_t FrameHookMaskOf()
{
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
        mask |= 1u << static_cast<uint32_t>(FrameHook::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
        mask |= 1u << static_cast<uint32_t>(FrameHook::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
        mask |= 1u << static_cast<uint32_t>(FrameHook::LateUpdate);
    return mask;
}

/// A type's execution order: `static constexpr int32_t ExecutionOrder` when it declares one, else 0.
/// Lower runs first; applied to Awake, OnEnable, Start and every per-frame call.
template <class T>
constexpr int32_t ExecutionOrderOf()
{
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}

} // namespace Engine
