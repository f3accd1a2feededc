#pragma once
// Routines: C++20 coroutines started on a behaviour. A routine runs at once up to its first
// wait, then resumes in the routine phase of later frames (after Update). It stops when its
// behaviour is destroyed, when the behaviour's game object is deactivated, or on request.
//
//   Engine::Coroutine Blink() { while (true) { co_await Engine::WaitForSeconds(0.5f); ... } }
//   StartCoroutine(Blink());
//
// A routine may `co_await` another routine; the caller continues when the callee has finished.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Behaviour;
struct RoutineEntry;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : uint8_t { NextFrame, GameTime, RealTime, Predicate };
    Kind kind = Kind::NextFrame;
    double until = 0; // GameTime / RealTime: resume once the clock reaches this
    std::function<bool()> predicate; // Predicate: resume in the first routine phase it is true
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : m_handle(h) {}
    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// Identifies a started routine for StopCoroutine; stays harmless after the routine ends.
struct CoroutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;
};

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

namespace detail {
void SetRoutineWait(Coroutine::Handle h, RoutineWait wait);
void LogWaitWithoutScheduler();
} // namespace detail

/// Any wait, a condition included.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { detail::SetRoutineWait(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

/// A wait for the next frame or a clock. Written into the routine's entry in place: these are
/// the waits routines make every frame, so they carry no condition to build and destroy.
struct TimedWaitAwaiter {
    RoutineWait::Kind kind;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept
    {
        RoutineEntry* entry = h.promise().entry;
        if (!entry) [[unlikely]] {
            detail::LogWaitWithoutScheduler();
            return;
        }
        entry->wait.kind = kind;
        entry->wait.until = seconds;
        if (entry->wait.predicate) [[unlikely]]
            entry->wait.predicate = nullptr;
        entry->leaf = h;
    }
    void await_resume() const noexcept {}

    operator WaitAwaiter() const { return {RoutineWait{kind, seconds, {}}}; }
};

/// Resume in the next frame's routine phase.
inline TimedWaitAwaiter NextFrame() { return {RoutineWait::Kind::NextFrame, 0}; }
/// Resume once `seconds` of scaled game time have passed.
inline TimedWaitAwaiter WaitForSeconds(float seconds) { return {RoutineWait::Kind::GameTime, seconds}; }
/// Resume once `seconds` of unscaled time have passed (ignores the time scale).
inline TimedWaitAwaiter WaitForSecondsRealtime(float seconds) { return {RoutineWait::Kind::RealTime, seconds}; }
/// Resume in the first routine phase (from the next frame on) in which `predicate` is true.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

} // namespace Engine
