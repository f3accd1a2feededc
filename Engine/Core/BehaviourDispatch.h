#pragma once
// Calls a hook on the behaviours of one game object, for subsystems that raise per-object
// events (contacts, pointer events). The list is taken first and each behaviour is checked
// alive before its call, so a hook may add, remove or destroy anything.

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

namespace Engine {

/// Which behaviours receive the event.
enum class DispatchTo { AllBehaviours, EnabledBehaviours };

template <class Fn>
void SendToBehaviours(GameObject* target, const char* hook, DispatchTo who, Fn&& fn)
{
    if (!target)
        return;
    // Most objects have a handful of behaviours: keep them on the stack.
    constexpr size_t kInline = 8;
    std::array<Ref<Behaviour>, kInline> inlined;
    std::vector<Ref<Behaviour>> spilled;
    size_t count = 0;
    for (const auto& c : target->components())
        if (Behaviour* b = c ? c->AsBehaviour() : nullptr) {
            if (count < kInline)
                inlined[count] = Ref<Behaviour>(b);
            else
                spilled.emplace_back(b);
            ++count;
        }
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = (i < kInline ? inlined[i] : spilled[i - kInline]).get();
        if (!b || (who == DispatchTo::EnabledBehaviours && !b->isActiveAndEnabled()))
            continue;
        try {
            fn(b);
        } catch (const std::exception& e) {
            Log::Exception(std::string(hook) + " threw: " + e.what(), b);
        } catch (...) {
            Log::Exception(std::string(hook) + " threw an unknown exception", b);
        }
    }
}

} // namespace Engine
