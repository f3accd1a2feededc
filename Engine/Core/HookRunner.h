#pragma once
// Walks of one type's per-frame calls with the type known at compile time, for behaviours that
// run in large numbers. The hook is called directly rather than through the vtable, so its body
// is inlined into the walk and one object's work overlaps the next one's.
//
// A type opts in by overriding Behaviour::frameRunners in its own source file (where its hooks
// are defined, so they can be inlined):
//
//     const Engine::FrameRunners* Mover::frameRunners() const { return &Engine::FrameRunnersOf<Mover>; }
//
// The schedule uses the runners only for objects whose dynamic type is exactly that type; a
// subclass that inherits the override is called through the vtable as usual.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Hooks.h"

#include <array>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Calls one hook on every behaviour of a group (all of one dynamic type).
using GroupRunner = void (*)(std::vector<Behaviour*>& items);

struct FrameRunners {
    const std::type_info* type;
    /// By FrameHook; none for a hook the type does not override.
    std::array<GroupRunner, static_cast<size_t>(FrameHook::Count)> hooks;
};

namespace detail {

/// Logs a hook that threw (`what` is none for an exception that is not a std::exception).
void ReportFrameHookThrow(Behaviour* b, const char* what);

/// Fetches ahead of the walk: it is bound by loading each behaviour, its object and that object's
/// transform (what nearly every hook touches), each found through the one before. Forced inline:
/// as a call it reads as free of effects, and the compiler drops it.
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<Behaviour*>& items, size_t i, size_t count)
{
    if (i + 8 < count)
        if (const char* b = reinterpret_cast<const char*>(items[i + 8])) {
            __builtin_prefetch(b);
            __builtin_prefetch(b + 64);
            __builtin_prefetch(b + 128);
        }
    if (i + 4 < count)
        if (const Behaviour* b = items[i + 4])
            if (const GameObject* go = b->gameObject())
                __builtin_prefetch(reinterpret_cast<const char*>(go) + 64);
    if (i + 2 < count)
        if (const Behaviour* b = items[i + 2])
            if (const GameObject* go = b->gameObject())
                if (const char* t = reinterpret_cast<const char*>(go->transform())) {
                    __builtin_prefetch(t + 64);
                    __builtin_prefetch(t + 96);
                }
}

// Flattened: the hook's body is often past the compiler's own inlining limit, and inlining it is
// the point of this walk (the hook keeps its rare paths out of line).
template <class T, FrameHook Hook>
[[gnu::flatten]] void RunGroupOf(std::vector<Behaviour*>& items)
{
    // The same rules as the virtual walk: `count` is fixed, and the list is read by index each
    // time because a hook may add to it.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        PrefetchAhead(items, i, count);
        Behaviour* b = items[i];
        if (!b || !b->frameActive())
            continue;
        T* t = static_cast<T*>(b);
        try {
            if constexpr (Hook == FrameHook::FixedUpdate)
                t->T::FixedUpdate();
            else if constexpr (Hook == FrameHook::Update)
                t->T::Update();
            else
                t->T::LateUpdate();
        } catch (const std::exception& e) {
            ReportFrameHookThrow(items[i], e.what());
        } catch (...) {
            ReportFrameHookThrow(items[i], nullptr);
        }
    }
}

template <class T, FrameHook Hook>
constexpr GroupRunner RunnerIfOverridden()
{
    if constexpr ((FrameHookMaskOf<T>() & (1u << static_cast<uint32_t>(Hook))) != 0)
        return &RunGroupOf<T, Hook>;
    else
        return nullptr;
}

} // namespace detail

template <class T>
inline const FrameRunners FrameRunnersOf{&typeid(T),
                                         {detail::RunnerIfOverridden<T, FrameHook::FixedUpdate>(),
                                          detail::RunnerIfOverridden<T, FrameHook::Update>(),
                                          detail::RunnerIfOverridden<T, FrameHook::LateUpdate>()}};

} // namespace Engine
