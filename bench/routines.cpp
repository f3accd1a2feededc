// Cost of resuming routines: many routines waiting on game time, each resumed once per frame.

#include "AllocationCounter.h"

#include "Engine/Core/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRoutines = 10000;
constexpr int kRoutinesPerHost = 10;
constexpr float kWait = 0.5f;

class Host : public Engine::MonoBehaviour {
public:
    long long resumes = 0;
    Engine::Coroutine Tick()
    {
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
    runtime->Step(kWait);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state)
        runtime->Step(kWait);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before),
                                                            benchmark::Counter::kAvgIterations);
    if (routines > 0)
        state.counters["time_per_resume"] =
            benchmark::Counter(static_cast<double>(routines) * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Routines_Empty(benchmark::State& state) { Run(state, 0); }
void BM_Routines_10kWaitForSeconds(benchmark::State& state) { Run(state, kRoutines); }
void BM_Routines_10kNextFrame(benchmark::State& state) { Run(state, kRoutines, Wait::NextFrame); }

} // namespace

BENCHMARK(BM_Routines_Empty);
BENCHMARK(BM_Routines_10kWaitForSeconds);
BENCHMARK(BM_Routines_10kNextFrame);

BENCHMARK_MAIN();
