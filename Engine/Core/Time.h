#pragma once
// Frame timing (static facade over the current runtime), the replaceable wall clock, and the
// one seedable random source.

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace Engine {

class Runtime;

class Time {
public:
    /// Scaled duration of this frame, in seconds (0 while the time scale is 0); during FixedUpdate
    /// and contacts, the fixed step.
    // Inline: every mover reads it every frame, and a call there costs more than the read.
    static float deltaTime() { return s_deltaTime ? *s_deltaTime : 0.0f; }
    /// Scaled game time since start-up.
    static float time();
    static double timeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float unscaledDeltaTime();
    static float unscaledTime();
    /// Same as unscaledTime: real time as the runtime has stepped it.
    static float realtimeSinceStartup();
    static int32_t frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    /// No smoothing is done: the same as deltaTime.
    static float smoothDeltaTime() { return deltaTime(); }

private:
    friend class Runtime;
    // The current runtime's delta time, kept by the runtime as it becomes and stops being current.
    static inline const float* s_deltaTime = nullptr;
};

/// The device's date and time. Tests replace it with a fixed or stepped value.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    /// Replace the source (none restores the system clock).
    static void SetSource(std::function<TimePoint()> source);
    /// Fix the clock at `t`; Advance moves a fixed clock.
    static void SetFixed(TimePoint t);
    static void Advance(std::chrono::system_clock::duration d);
    static void Reset();
};

/// Uniform random numbers from one engine-wide generator.
class Random {
public:
    static void InitState(uint32_t seed);
    /// Float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Int in [min, maxExclusive); returns min when the range is empty.
    static int32_t Range(int32_t min, int32_t maxExclusive);
    /// Float in [0, 1].
    static float value();
    static std::mt19937& Generator();
};

} // namespace Engine
