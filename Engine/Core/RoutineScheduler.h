#pragma once
// Started routines and what each waits for. Waiting routines sit in a pool: a next-frame list,
// one timer queue per clock and a condition list, walked once per frame after Update. A routine
// that begins a wait during the walk does not resume again in the same walk.

#include "Engine/Core/Coroutine.h"
#include "Engine/Core/FrameClock.h"
#include "Engine/Core/RoutineTimerQueue.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace Engine {

class Behaviour;

/// One started routine. Its address stays put while it lives: the frames point at it.
struct RoutineEntry {
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool cancelled = false;
    Coroutine::Handle top;
    Coroutine::Handle leaf;
    Behaviour* owner = nullptr;
    RoutineWait wait;
    int32_t placedFrame = 0;
};

class RoutineScheduler {
public:
    /// Waits are measured against `clock`, which the owner advances.
    explicit RoutineScheduler(const FrameClock& clock) : m_clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `routine` up to its first wait. An owner that is inactive or being destroyed is refused
    /// (logged) with an empty handle.
    CoroutineHandle Start(Behaviour* owner, Coroutine routine);
    /// Harmless for a routine that has ended. A running routine stops when it next suspends.
    void Stop(CoroutineHandle handle);
    void StopAllOf(Behaviour* owner);
    /// Stops every routine (the runtime is going away).
    void StopAll();
    /// Resumes every routine whose wait has ended: next-frame waits, game-time and real-time waits,
    /// then conditions.
    void Run();
    size_t liveCount() const { return m_live; }

private:
    using Timed = RoutineTimerQueue::Entry;

    void Resume(uint32_t index);
    void Place(uint32_t index);
    void Finish(uint32_t index);
    bool Waiting(uint32_t index, uint32_t generation, RoutineWait::Kind kind) const;
    void TakeList(std::vector<uint32_t>& from);
    void RunTimers(RoutineTimerQueue& queue, double now, RoutineWait::Kind kind);

    const FrameClock& m_clock;
    std::deque<RoutineEntry> m_entries; // a deque, so entries never move
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_nextFrame;
    std::vector<uint32_t> m_conditions;
    RoutineTimerQueue m_gameTime;
    RoutineTimerQueue m_realTime;
    uint64_t m_seq = 0;
    // Kept between frames so a steady frame does not allocate.
    std::vector<uint32_t> m_scratch;
    std::vector<uint32_t> m_scratchGenerations;
    std::vector<Timed> m_scratchTimed;
    size_t m_live = 0;
};

} // namespace Engine
