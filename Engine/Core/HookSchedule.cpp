/*
 * Keeps, for each frame hook, buckets sorted by execution order, each holding groups of behaviours
 * of one type, and walks them to make the per-frame calls. Each behaviour stores its index per
 * hook in m_hookSlot: 0 or more is its place in a group, -1 means not listed and -2 means waiting
 * in m_deferred. Add and Remove may run inside a walk, so while m_walkDepth is above zero nothing
 * is moved or erased. Compact, called outside a walk, closes the gaps and lists the waiting
 * behaviours.
 */
#include "Engine/Core/HookSchedule.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace Engine {

void detail::ReportFrameHookThrow(Behaviour* b, const char* what)
{
    if (what)
        Log::Exception(fmt::format("Frame hook threw: {}", what), b);
    else
        Log::Exception("Frame hook threw an unknown exception", b);
}

namespace {

template <FrameHook Hook>
void RunGroup(std::vector<Behaviour*>& items)
{
    // `count` is fixed: behaviours added to this group during the walk wait for the next frame.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        // The slot is read by index each time because a hook may append to this same vector and
        // make it reallocate.
        detail::PrefetchAhead(items, i, count);
        Behaviour* b = items[i];
        if (!b || !b->frameActive())
            continue;
        try {
            if constexpr (Hook == FrameHook::FixedUpdate)
                b->FixedUpdate();
            else if constexpr (Hook == FrameHook::Update)
                b->Update();
            else
                b->LateUpdate();
        } catch (const std::exception& e) {
            // Reads the slot again instead of using b: if the hook got its own behaviour removed,
            // Remove has nulled the slot, so the log gets no context rather than a pointer to a
            // freed object.
            detail::ReportFrameHookThrow(items[i], e.what());
        } catch (...) {
            detail::ReportFrameHookThrow(items[i], nullptr);
        }
    }
}

} // namespace

template <FrameHook Hook>
void HookSchedule::RunBuckets(std::vector<Bucket>& buckets)
{
    // By index: buckets and groups added during the walk are deferred, so these never move.
    for (size_t bi = 0; bi < buckets.size(); ++bi)
        for (size_t gi = 0; gi < buckets[bi].groups.size(); ++gi) {
            Group& group = buckets[bi].groups[gi];
            if (group.run)
                group.run(group.items);
            else
                RunGroup<Hook>(group.items);
        }
}

void HookSchedule::Run(FrameHook hook)
{
    auto& buckets = m_lists[static_cast<size_t>(hook)].buckets;
    // A depth rather than a flag: if a hook starts another Run, Compact stays blocked until the
    // outermost walk has ended.
    ++m_walkDepth;
    switch (hook) {
    case FrameHook::FixedUpdate:
        RunBuckets<FrameHook::FixedUpdate>(buckets);
        break;
    case FrameHook::Update:
        RunBuckets<FrameHook::Update>(buckets);
        break;
    case FrameHook::LateUpdate:
        RunBuckets<FrameHook::LateUpdate>(buckets);
        break;
    case FrameHook::Count:
        break;
    }
    --m_walkDepth;
}

void HookSchedule::Add(Behaviour* b)
{
    // typeid gives the dynamic type, so the first Add must come once b is fully constructed. The
    // result is kept and decides the group in every later Add.
    if (!b->m_scheduledType)
        b->m_scheduledType = &typeid(*b);
    for (size_t h = 0; h < m_lists.size(); ++h) {
        // A slot of 0 or more means already listed, so a repeated Add does nothing for that hook.
        // Both -1 and -2 go on to be listed.
        if (!(b->m_hookMask & (1u << h)) || b->m_hookSlot[h] >= 0)
            continue;
        auto& buckets = m_lists[h].buckets;
        auto it = std::lower_bound(buckets.begin(), buckets.end(), b->m_executionOrder,
                                   [](const Bucket& bucket, int32_t order) { return bucket.order < order; });
        Group* group = nullptr;
        // Types are compared by value, as one type can have several type_info objects across
        // shared libraries.
        if (it != buckets.end() && it->order == b->m_executionOrder)
            for (Group& g : it->groups)
                if (*g.type == *b->m_scheduledType) {
                    group = &g;
                    break;
                }
        if (!group) {
            if (m_walkDepth > 0) {
                // A new bucket or group would move the ones being walked; its first call is next
                // frame anyway (Start comes first), so defer the insertion to the next Compact.
                m_lists[h].dirty = true;
                b->m_hookSlot[h] = -2;
                // Pushed once per deferred hook, so one behaviour can appear here twice or more;
                // Compact copes with that. A handle is kept because the behaviour may be destroyed
                // before then.
                m_deferred.push_back(b->handle());
                continue;
            }
            // lower_bound gave the first bucket whose order is not less, so inserting there keeps
            // the orders sorted. With orders -10, 0 and 50, a new 20 goes in before 50.
            if (it == buckets.end() || it->order != b->m_executionOrder)
                it = buckets.insert(it, Bucket{b->m_executionOrder, {}});
            group = &it->groups.emplace_back(Group{b->m_scheduledType, {}, nullptr});
            // Only for exactly the type that made the runners: a subclass inherits the override.
            if (const FrameRunners* runners = b->frameRunners(); runners && *runners->type == *b->m_scheduledType)
                group->run = runners->hooks[h];
        }
        b->m_hookSlot[h] = static_cast<int32_t>(group->items.size());
        group->items.push_back(b);
    }
}

// Finds the bucket through m_executionOrder, so that value must not change while b is listed;
// otherwise the search misses and the old pointer stays in its group.
void HookSchedule::Remove(Behaviour* b)
{
    for (size_t h = 0; h < m_lists.size(); ++h) {
        const int32_t slot = b->m_hookSlot[h];
        if (slot == -1)
            continue;
        // Also cancels a pending -2: the handle stays in m_deferred, but Compact then finds no -2
        // slot to list.
        b->m_hookSlot[h] = -1;
        if (slot < 0)
            continue;
        auto& buckets = m_lists[h].buckets;
        auto it = std::lower_bound(buckets.begin(), buckets.end(), b->m_executionOrder,
                                   [](const Bucket& bucket, int32_t order) { return bucket.order < order; });
        // Slot numbers restart in each group, so several groups may have this index; comparing the
        // pointer picks the right one.
        if (it != buckets.end() && it->order == b->m_executionOrder)
            for (Group& g : it->groups)
                if (static_cast<size_t>(slot) < g.items.size() && g.items[slot] == b) {
                    g.items[slot] = nullptr;
                    break;
                }
        m_lists[h].dirty = true;
    }
}

void HookSchedule::Compact()
{
    // The dirty flags and m_deferred are left as they are, so a later call outside the walk does
    // the work.
    if (m_walkDepth > 0)
        return;
    for (size_t h = 0; h < m_lists.size(); ++h) {
        List& list = m_lists[h];
        if (!list.dirty)
            continue;
        list.dirty = false;
        for (Bucket& bucket : list.buckets) {
            for (Group& group : bucket.groups) {
                // Shifts the survivors down in place, keeping their order and rewriting their
                // slots: {A, null, C} becomes {A, C} and C's slot goes from 2 to 1.
                size_t out = 0;
                for (size_t i = 0; i < group.items.size(); ++i)
                    if (Behaviour* b = group.items[i]) {
                        b->m_hookSlot[h] = static_cast<int32_t>(out);
                        group.items[out++] = b;
                    }
                group.items.resize(out);
            }
            // Groups go first, since a bucket is dropped only once it has no groups left.
            std::erase_if(bucket.groups, [](const Group& group) { return group.items.empty(); });
        }
        std::erase_if(list.buckets, [](const Bucket& bucket) { return bucket.groups.empty(); });
    }
    // Behaviours whose bucket or group could not be created during a walk.
    if (!m_deferred.empty()) {
        std::vector<ObjectHandle> deferred;
        deferred.swap(m_deferred);
        for (ObjectHandle handle : deferred)
            if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(handle)))
                for (size_t h = 0; h < b->m_hookSlot.size(); ++h)
                    if (b->m_hookSlot[h] == -2) {
                        // Add lists every hook in the mask that has no slot yet, including others
                        // still at -2. A behaviour deferred for Update and LateUpdate is therefore
                        // fully listed by the first call, and its second handle finds nothing to
                        // do.
                        b->m_hookSlot[h] = -1;
                        Add(b);
                    }
    }
}

} // namespace Engine
