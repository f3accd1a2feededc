// Per-frame cost of the runtime with many behaviours, side by side with a bare loop of virtual
// calls over the same objects, and the heap allocations of a steady frame.

#include "AllocationCounter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1.0f / 60.0f;

template <int N>
class Spinner : public Engine::MonoBehaviour {
public:
    float angle = 0;
    void Update() override { angle += static_cast<float>(N + 1) * 0.5f; }
};

/// Lifecycle hooks only: must cost nothing per frame.
class Idle : public Engine::MonoBehaviour {
public:
    int awakened = 0;
    void Awake() override { ++awakened; }
};

struct World {
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    std::vector<Engine::Behaviour*> updaters;

    World(int updating, int idle)
    {
        Engine::Log::SetEchoToStderr(false);
        // Interleaved as a scene would have them: five types, round robin, one object each.
        for (int i = 0; i < updating; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Spinner");
            switch (i % 5) {
            case 0:
                updaters.push_back(go->AddComponent<Spinner<0>>());
                break;
            case 1:
                updaters.push_back(go->AddComponent<Spinner<1>>());
                break;
            case 2:
                updaters.push_back(go->AddComponent<Spinner<2>>());
                break;
            case 3:
                updaters.push_back(go->AddComponent<Spinner<3>>());
                break;
            default:
                updaters.push_back(go->AddComponent<Spinner<4>>());
                break;
            }
        }
        for (int i = 0; i < idle; ++i)
            Engine::GameObject::Create("Idle")->AddComponent<Idle>();
        runtime->Step(kFrame); // Start for everyone
        runtime->Step(kFrame);
    }
};

void ReportPerFrame(benchmark::State& state, long long allocations, int perFrameItems)
{
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (perFrameItems > 0)
        state.counters["time_per_behaviour"] =
            benchmark::Counter(static_cast<double>(perFrameItems) * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StepFrames(benchmark::State& state, int updating, int idle)
{
    World world(updating, idle);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state)
        world.runtime->Step(kFrame);
    ReportPerFrame(state, BenchSupport::Allocations() - before, updating);
}

void BM_Step_Empty(benchmark::State& state) { StepFrames(state, 0, 0); }
void BM_Step_10kIdle(benchmark::State& state) { StepFrames(state, 0, kBehaviours); }
void BM_Step_10kUpdate(benchmark::State& state) { StepFrames(state, kBehaviours, 0); }
void BM_Step_10kUpdate_10kIdle(benchmark::State& state) { StepFrames(state, kBehaviours, kBehaviours); }

void BareLoop(benchmark::State& state, const std::vector<Engine::Behaviour*>& order)
{
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) {
        for (Engine::Behaviour* b : order)
            b->Update();
        benchmark::ClobberMemory();
    }
    ReportPerFrame(state, BenchSupport::Allocations() - before, static_cast<int>(order.size()));
}

/// The floor: the same objects called through the vtable with nothing else, in creation order
/// (the five types interleaved, as a naive loop would meet them)...
void BM_BareVirtualLoop_10k_CreationOrder(benchmark::State& state)
{
    World world(kBehaviours, 0);
    BareLoop(state, world.updaters);
}

/// ...and in the runtime's own order (each type's behaviours back to back).
void BM_BareVirtualLoop_10k_GroupedByType(benchmark::State& state)
{
    World world(kBehaviours, 0);
    std::vector<Engine::Behaviour*> grouped;
    for (size_t type = 0; type < 5; ++type)
        for (size_t i = type; i < world.updaters.size(); i += 5)
            grouped.push_back(world.updaters[i]);
    BareLoop(state, grouped);
}

} // namespace

BENCHMARK(BM_Step_Empty);
BENCHMARK(BM_Step_10kIdle);
BENCHMARK(BM_BareVirtualLoop_10k_CreationOrder);
BENCHMARK(BM_BareVirtualLoop_10k_GroupedByType);
BENCHMARK(BM_Step_10kUpdate);
BENCHMARK(BM_Step_10kUpdate_10kIdle);

BENCHMARK_MAIN();
