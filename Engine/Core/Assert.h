#pragma once
// Checks of our own invariants: a failure is a bug in the engine, the framework or the game
// code, never a designer's or a player's mistake (those go to Engine::Log and the game keeps
// running). Debug and sanitizer builds stop at the broken invariant with its file and line;
// release builds compile the check out, condition included.

#include <cstdio>
#include <cstdlib>

namespace Engine::Detail {

/// Prints the failed condition, the reason and where it was, then aborts. Straight to stderr:
/// the log may be the thing that is broken.
[[noreturn]] inline void AssertFailed(const char* condition, const char* why, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, condition, why);
    std::fflush(stderr);
    std::abort();
}

} // namespace Engine::Detail

#if !defined(NDEBUG) || defined(ENGINE_ENABLE_ASSERTS)

#define ENGINE_ASSERT(cond, why)                                                                                       \
    ((cond) ? static_cast<void>(0) : ::Engine::Detail::AssertFailed(#cond, why, __FILE__, __LINE__))

#else

// The condition still compiles (so it cannot rot) but is never evaluated.
#define ENGINE_ASSERT(cond, why) static_cast<void>(false && (cond))

#endif
