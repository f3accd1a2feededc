/*
 * Forwards frame-timing calls to the current Runtime; with none, getters answer with fixed
 * defaults and setters do nothing. The wall clock and the random generator work without a Runtime,
 * each keeping its state in a ProcessState behind one accessor function. A wall-clock read prefers
 * a fixed time, then an installed source, then the system clock.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return Runtime::Current() ? Runtime::Current()->gameTime() : 0.0; }
float Time::timeScale() { return Runtime::Current() ? Runtime::Current()->timeScale() : 1.0f; }
void Time::SetTimeScale(float scale)
{
    if (Runtime::Current())
        Runtime::Current()->SetTimeScale(scale);
}
float Time::unscaledDeltaTime() { return Runtime::Current() ? Runtime::Current()->unscaledDeltaTime() : 0.0f; }
float Time::unscaledTime()
{
    return Runtime::Current() ? static_cast<float>(Runtime::Current()->unscaledTime()) : 0.0f;
}
float Time::realtimeSinceStartup() { return unscaledTime(); }
int32_t Time::frameCount() { return Runtime::Current() ? Runtime::Current()->frameCount() : 0; }
float Time::fixedDeltaTime() { return Runtime::Current() ? Runtime::Current()->fixedDeltaTime() : 0.02f; }
void Time::SetFixedDeltaTime(float step)
{
    if (Runtime::Current())
        Runtime::Current()->SetFixedDeltaTime(step);
}

// --- wall clock ------------------------------------------------------------------------

namespace {
struct ClockState {
    std::function<WallClock::TimePoint()> source;
    bool fixed = false;
    WallClock::TimePoint fixedAt{};
};
ClockState& Clock()
{
    static ProcessState<ClockState> state;
    return *state;
}
} // namespace

WallClock::TimePoint WallClock::Now()
{
    ClockState& c = Clock();
    if (c.fixed)
        return c.fixedAt;
    if (c.source)
        return c.source();
    return std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<TimePoint()> source)
{
    ClockState& c = Clock();
    // A fixed time would hide the new source, since Now checks it first.
    c.fixed = false;
    c.source = std::move(source);
}

void WallClock::SetFixed(TimePoint t)
{
    ClockState& c = Clock();
    c.fixed = true;
    c.fixedAt = t;
}

void WallClock::Advance(std::chrono::system_clock::duration d)
{
    ClockState& c = Clock();
    // A running clock is first frozen at its current reading, so after Advance it no longer moves
    // by itself. A clock fixed at 10:00 and advanced by five minutes reads 10:05.
    if (!c.fixed)
        SetFixed(Now());
    c.fixedAt += d;
}

void WallClock::Reset() { Clock() = ClockState{}; }

// --- random ----------------------------------------------------------------------------

std::mt19937& Random::Generator()
{
    // The constant seed makes each fresh state repeat the same sequence until InitState is called.
    static ProcessState<std::mt19937> generator([] { return std::mt19937(5489u); });
    return *generator;
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max)
{
    if (max < min)
        std::swap(min, max);
    // Both ends included: draw on [0, 1] with the closed upper end.
    const float t = static_cast<float>(Generator()() / static_cast<double>(std::mt19937::max()));
    return min + (max - min) * t;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // The distribution includes both bounds, hence the minus one: Range(0, 3) gives 0, 1 or 2. An
    // empty range has already returned without using up a draw.
    std::uniform_int_distribution<int32_t> dist(min, maxExclusive - 1);
    return dist(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

} // namespace Engine
