/*
 * Moves control between nested routines and records what each one waits for. The levels of one
 * started routine share a RoutineEntry, whose leaf is the innermost frame, the one to resume next.
 * Awaiting a child moves leaf down to it, and a child that finishes moves it back to its caller.
 * An exception marks the shared entry as cancelled, and from then on a finished child no longer
 * continues its caller.
 */
#include "Engine/Core/Coroutine.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineScheduler.h"

#include <exception>

namespace Engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    promise_type& p = h.promise();
    if (p.continuation && p.entry && !p.entry->cancelled) {
        p.entry->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    // Reached by a top-level routine, which has no caller, or after cancellation: control returns
    // to whoever resumed the routine.
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception()
{
    // Rethrowing is the way to learn the exception's type here, so that what() can be logged.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Exception("Routine stopped by an unknown exception");
    }
    if (entry)
        entry->cancelled = true; // the whole routine stops, not just this level
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept
{
    promise_type& child = m_handle.promise();
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry)
        child.entry->leaf = m_handle;
    // Returning the handle starts the child at once, within the same resume, so awaiting costs no
    // extra frame.
    return m_handle;
}

namespace detail {
void SetRoutineWait(Coroutine::Handle h, RoutineWait wait)
{
    RoutineEntry* entry = h.promise().entry;
    if (!entry) {
        Log::Error("A routine waited without being started by StartCoroutine; it will not resume");
        return;
    }
    // Field by field: the common timed waits never touch the predicate's std::function.
    entry->wait.kind = wait.kind;
    entry->wait.until = wait.until;
    // A condition left from an earlier wait is cleared, which also releases whatever it captured.
    if (wait.kind == RoutineWait::Kind::Predicate)
        entry->wait.predicate = std::move(wait.predicate);
    else if (entry->wait.predicate)
        entry->wait.predicate = nullptr;
    entry->leaf = h;
}
} // namespace detail

WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
WaitAwaiter WaitForSeconds(float seconds) { return {RoutineWait{RoutineWait::Kind::GameTime, seconds, {}}}; }
WaitAwaiter WaitForSecondsRealtime(float seconds) { return {RoutineWait{RoutineWait::Kind::RealTime, seconds, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    return {RoutineWait{RoutineWait::Kind::Predicate, 0, std::move(predicate)}};
}

} // namespace Engine
