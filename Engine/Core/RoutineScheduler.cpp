/*
 * Takes each started coroutine from its first resume to the destruction of its frame. Start fills
 * a pool entry and resumes it at once; Resume then ends either in Place, which files the entry
 * under the kind of wait it asked for, or in Finish, which gives the entry back. Run walks those
 * lists and timer queues once and sends whatever is due through Resume again. Stopping a routine
 * leaves its index in the lists, so each walk checks with Waiting before it resumes anything.
 */
#include "Engine/Core/RoutineScheduler.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

CoroutineHandle RoutineScheduler::Start(Behaviour* owner, Coroutine routine)
{
    if (!routine.valid())
        return {};
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->m_destroyCalled) {
        Log::Error(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive",
                               owner->gameObject() ? owner->gameObject()->name() : std::string("?")),
                   owner);
        return {};
    }
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    RoutineEntry& e = m_entries[index];
    e.live = true;
    e.running = false;
    e.cancelled = false;
    e.owner = owner;
    e.top = e.leaf = routine.Release();
    e.top.promise().entry = &e;
    e.wait = {};
    ++m_live;
    // Made and given to the owner before the first Resume. A routine without any wait ends inside
    // that call, and Finish must find the handle in the owner's list to erase it; the caller then
    // gets a handle whose generation is already out of date, which Stop ignores.
    const CoroutineHandle handle{index, e.generation};
    owner->m_routines.push_back(handle);
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(uint32_t index)
{
    RoutineEntry& e = m_entries[index];
    // While this is set, Finish only marks the entry as cancelled, because a coroutine frame must
    // not be destroyed while it executes. The check after the resume then finishes the job.
    e.running = true;
    e.leaf.resume();
    e.running = false;
    if (e.cancelled || e.top.done())
        Finish(index);
    else
        Place(index);
}

void RoutineScheduler::Place(uint32_t index)
{
    RoutineEntry& e = m_entries[index];
    // The placing frame is kept so a wait never ends in the frame it began.
    e.placedFrame = m_clock.frame;
    switch (e.wait.kind) {
    case RoutineWait::Kind::NextFrame:
        m_nextFrame.push_back(index);
        break;
    case RoutineWait::Kind::Predicate:
        m_conditions.push_back(index);
        break;
    case RoutineWait::Kind::GameTime:
        // Here `until` is a length, not a point in time: at game time 10, a wait of 2.5 is due at
        // 12.5.
        m_gameTime.Push({m_clock.gameTime + e.wait.until, m_seq++, index, e.generation});
        break;
    case RoutineWait::Kind::RealTime:
        m_realTime.Push({m_clock.unscaledTime + e.wait.until, m_seq++, index, e.generation});
        break;
    }
}

void RoutineScheduler::Finish(uint32_t index)
{
    RoutineEntry& e = m_entries[index];
    if (!e.live)
        return;
    // The owner lets go at once: it may be freed before a running routine gets to suspend.
    if (e.owner) {
        std::erase(e.owner->m_routines, CoroutineHandle{index, e.generation});
        e.owner = nullptr;
    }
    if (e.running) {
        e.cancelled = true; // destroyed once it suspends
        return;
    }
    // The entry is reset and handed back before the frame is destroyed, since destructors of the
    // routine's locals may call into the scheduler again.
    Coroutine::Handle top = e.top;
    e.top = e.leaf = {};
    e.wait = {};
    e.live = false;
    // A new generation makes old handles and queued timers for this slot stale. Zero is skipped on
    // wrap-around, so no entry ever carries it.
    ++e.generation;
    if (e.generation == 0)
        e.generation = 1;
    m_free.push_back(index);
    --m_live;
    if (top)
        top.destroy(); // children live in their parents' frames and go with them
}

void RoutineScheduler::Stop(CoroutineHandle handle)
{
    if (handle.index >= m_entries.size())
        return;
    const RoutineEntry& e = m_entries[handle.index];
    if (!e.live || e.generation != handle.generation)
        return;
    Finish(handle.index);
}

void RoutineScheduler::StopAllOf(Behaviour* owner)
{
    // Works on a copy because Finish erases from the owner's own list.
    const std::vector<CoroutineHandle> handles = owner->m_routines;
    for (CoroutineHandle h : handles)
        Stop(h);
}

void RoutineScheduler::StopAll()
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].live)
            Finish(static_cast<uint32_t>(i));
}

bool RoutineScheduler::Waiting(uint32_t index, uint32_t generation, RoutineWait::Kind kind) const
{
    const RoutineEntry& e = m_entries[index];
    return e.live && !e.cancelled && e.generation == generation && e.wait.kind == kind;
}

void RoutineScheduler::TakeList(std::vector<uint32_t>& from)
{
    // The walk goes over a scratch copy; routines that wait again meanwhile land in the emptied list.
    m_scratch.clear();
    m_scratchGenerations.clear();
    m_scratch.swap(from);
    for (uint32_t i : m_scratch)
        m_scratchGenerations.push_back(m_entries[i].generation);
}

void RoutineScheduler::RunTimers(RoutineTimerQueue& queue, double now, RoutineWait::Kind kind)
{
    m_scratchTimed.clear();
    while (!queue.empty() && queue.Front().at <= now + kClockEpsilon) {
        const Timed t = queue.Front();
        queue.Pop();
        if (!Waiting(t.index, t.generation, kind))
            continue;
        // A timer placed in this frame is set aside until the loop is over; pushed back at once,
        // it could come up as the front again without end.
        if (m_entries[t.index].placedFrame >= m_clock.frame) {
            m_scratchTimed.push_back(t);
            continue;
        }
        Resume(t.index);
    }
    for (const Timed& t : m_scratchTimed)
        queue.Push(t);
    queue.Compact();
}

void RoutineScheduler::Run()
{
    if (!m_nextFrame.empty()) {
        TakeList(m_nextFrame);
        for (size_t k = 0; k < m_scratch.size(); ++k) {
            const uint32_t i = m_scratch[k];
            if (!Waiting(i, m_scratchGenerations[k], RoutineWait::Kind::NextFrame))
                continue;
            // A routine that began to wait during Update of frame 7 is met by the walk of frame 7,
            // put back, and resumed in frame 8.
            if (m_entries[i].placedFrame < m_clock.frame)
                Resume(i);
            else
                m_nextFrame.push_back(i);
        }
    }

    RunTimers(m_gameTime, m_clock.gameTime, RoutineWait::Kind::GameTime);
    RunTimers(m_realTime, m_clock.unscaledTime, RoutineWait::Kind::RealTime);

    if (!m_conditions.empty()) {
        TakeList(m_conditions);
        for (size_t k = 0; k < m_scratch.size(); ++k) {
            const uint32_t i = m_scratch[k];
            if (!Waiting(i, m_scratchGenerations[k], RoutineWait::Kind::Predicate))
                continue;
            RoutineEntry& e = m_entries[i];
            bool ready = false;
            if (e.placedFrame < m_clock.frame) {
                try {
                    // An empty predicate is never ready, so such a routine waits until it is
                    // stopped.
                    ready = e.wait.predicate && e.wait.predicate();
                } catch (const std::exception& ex) {
                    Log::Exception(fmt::format("WaitUntil predicate threw: {}", ex.what()));
                    Finish(i);
                    continue;
                }
            }
            if (ready)
                Resume(i);
            else
                m_conditions.push_back(i);
        }
    }
}

} // namespace Engine
