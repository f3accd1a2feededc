// Cost of resuming routines: many routines waiting on game time or the next frame, each resumed
// once per frame, against the floor of resuming bare coroutines in a loop.

#include "AllocationCounter.h"

#include "Engine/Core/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace {

constexpr int kRoutines = 10000;
// Run divides the routine count by this, so 10000 routines become 1000 hosts with 10 each. Keep
// counts a multiple of 10: a remainder would start no routines, yet time_per_resume would still be
// divided by the full count.
constexpr int kRoutinesPerHost = 10;
// Used both as the wait and as the length of a frame. 0.5 is exact in binary, so adding it up
// frame after frame brings no rounding that could push a resume into a later frame.
constexpr float kWait = 0.5f;

class Host : public Engine::MonoBehaviour {
public:
    long long resumes = 0;
    Engine::Coroutine Tick()
    {
        // Never returns, so the number of live routines stays the same for the whole run.
        while (true) {
            co_await Engine::WaitForSeconds(kWait);
            ++resumes;
        }
    }
    Engine::Coroutine EveryFrame()
    {
        while (true) {
            co_await Engine::NextFrame();
            ++resumes;
        }
    }
};

enum class Wait { Seconds, NextFrame };

void Run(benchmark::State& state, int routines, Wait wait = Wait::Seconds)
{
    Engine::Log::SetEchoToStderr(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    for (int i = 0; i < routines / kRoutinesPerHost; ++i) {
        auto* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        for (int r = 0; r < kRoutinesPerHost; ++r)
            host->StartCoroutine(wait == Wait::Seconds ? host->Tick() : host->EveryFrame());
    }
    // Every frame is exactly one wait long, so every routine resumes once per frame.
    runtime->Step(kWait);
    // These steps come before the allocation baseline, which keeps the cost of starting the
    // routines out of both the timing and allocs_per_frame.
    runtime->Step(kWait);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state)
        runtime->Step(kWait);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before),
                                                            benchmark::Counter::kAvgIterations);
    // The empty run has no resumes to share the time among; a count of zero would make the
    // inverted rate a division by zero.
    if (routines > 0)
        state.counters["time_per_resume"] =
            benchmark::Counter(static_cast<double>(routines) * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The fixed price of a frame without routines, to be held against the two 10k cases, whose times
// include it.
void BM_Routines_Empty(benchmark::State& state) { Run(state, 0); }
void BM_Routines_10kWaitForSeconds(benchmark::State& state) { Run(state, kRoutines); }
void BM_Routines_10kNextFrame(benchmark::State& state) { Run(state, kRoutines, Wait::NextFrame); }

// The floor: a coroutine type with no scheduler, each frame resumed in turn.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Calling BareLoop runs none of its body. The first resume only reaches the co_await, and
        // the counter grows from the second resume on.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // Not owning: BareTask has no destructor, so the coroutine frame outlives the temporary it
    // came in, and whoever takes the handle must destroy it.
    std::coroutine_handle<promise_type> handle;
};

// The frame keeps a reference to the counter, not a copy, so the counter must outlive every
// resume.
BareTask BareLoop(long long& resumes)
{
    while (true) {
        co_await std::suspend_always{};
        ++resumes;
    }
}

void BM_BareCoroutines_10kResumes(benchmark::State& state)
{
    long long resumes = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < kRoutines; ++i)
        handles.push_back(BareLoop(resumes).handle);
    for (auto _ : state) {
        for (std::coroutine_handle<> h : handles)
            h.resume();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(resumes);
    // The loops never finish by themselves; each is suspended at its co_await here, which is the
    // state destroy requires.
    for (std::coroutine_handle<> h : handles)
        h.destroy();
    state.counters["time_per_resume"] =
        benchmark::Counter(static_cast<double>(kRoutines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Routines_Empty);
BENCHMARK(BM_Routines_10kWaitForSeconds);
BENCHMARK(BM_Routines_10kNextFrame);
BENCHMARK(BM_BareCoroutines_10kResumes);

BENCHMARK_MAIN();
