#pragma once
// The per-frame call lists (FixedUpdate, Update, LateUpdate) and their walk.
//
// A behaviour is listed only for the hooks its type overrides, bucketed by execution order and,
// within one, grouped by type (types in the order they first appeared, each in creation order),
// so the call through the vtable stays predictable. Removal nulls the slot; the lists are
// compacted only when no walk is under way, because a walk holds indices into them.

#include "Engine/Core/HookRunner.h"
#include "Engine/Core/Hooks.h"
#include "Engine/Core/Object.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

class Behaviour;

class HookSchedule {
public:
    /// Lists `b` for each hook its type overrides. From inside a walk, a behaviour that needs a new
    /// bucket or group is listed at the next Compact (its first call is next frame anyway).
    void Add(Behaviour* b);
    /// Takes `b` off every list; safe during a walk (its slot reads as empty).
    void Remove(Behaviour* b);
    /// Calls `hook` on every listed behaviour that is started and enabled-and-active. A behaviour
    /// listed during the walk is called from the next frame on.
    void Run(FrameHook hook);
    /// Drops emptied slots and lists what was deferred; does nothing during a walk.
    void Compact();

private:
    /// One type's behaviours of one execution order, in creation order.
    struct Group {
        const std::type_info* type;
        std::vector<Behaviour*> items;
        GroupRunner run = nullptr; // the type's direct walk of this hook, if it has one
    };
    /// Every group of one execution order, in the order their types first appeared.
    struct Bucket {
        int32_t order;
        std::vector<Group> groups;
    };
    struct List {
        std::vector<Bucket> buckets;
        bool dirty = false;
    };

    template <FrameHook Hook>
    static void RunBuckets(std::vector<Bucket>& buckets);

    std::array<List, static_cast<size_t>(FrameHook::Count)> m_lists;
    int32_t m_walkDepth = 0;
    std::vector<ObjectHandle> m_deferred;
};

} // namespace Engine
