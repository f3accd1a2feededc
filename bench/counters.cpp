// Cost of changing a counter's amount with an owner attached: clamping, the saved copy, the
// owner's callback and best tracking. The owner only counts calls (no messages are built).

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

#include <benchmark/benchmark.h>

#include <limits>

using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::GameItems::ObjectModel::Counter;
using Brantel::GameStructure::GameItems::ObjectModel::ICounterChangedCallback;

namespace {

class CountingOwner : public ICounterChangedCallback {
public:
    int64_t changes = 0;
    int64_t bestChanges = 0;
    void CounterIntAmountChanged(Counter&, int32_t) override { ++changes; }
    void CounterIntAmountBestChanged(Counter&, int32_t) override { ++bestChanges; }
    void CounterFloatAmountChanged(Counter&, float) override { ++changes; }
    void CounterFloatAmountBestChanged(Counter&, float) override { ++bestChanges; }
    CounterOwnerType CounterOwnerKind() const override { return CounterOwnerType::Player; }
};

CounterConfiguration Coins()
{
    CounterConfiguration c;
    c.Name = "Coins";
    c.IntMaximum = 1000;
    c.Save = CounterConfiguration::SaveType::Always;
    return c;
}

// Alternating amounts: every change reaches the owner, the best is raised only once.
void BM_IntAmountChange(benchmark::State& state)
{
    CountingOwner owner;
    Counter counter(Coins(), "P0.", 0, &owner);
    int32_t amount = 0;
    for (auto _ : state) {
        amount ^= 1;
        benchmark::DoNotOptimize(amount);
        counter.SetIntAmount(amount + 10);
        benchmark::DoNotOptimize(counter.IntAmount());
    }
    benchmark::DoNotOptimize(owner.changes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntAmountChange);

// Rising amounts: every change also raises the best amount (two callbacks per change).
void BM_IntAmountChangeRaisingBest(benchmark::State& state)
{
    CountingOwner owner;
    CounterConfiguration config = Coins();
    config.IntMaximum = std::numeric_limits<int32_t>::max();
    Counter counter(config, "P0.", 0, &owner);
    for (auto _ : state) {
        counter.Increase(1);
        benchmark::DoNotOptimize(counter.IntAmountBest());
        if (counter.IntAmount() == config.IntMaximum) [[unlikely]] {
            state.PauseTiming();
            counter = Counter(config, "P0.", 0, &owner);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntAmountChangeRaisingBest);

} // namespace

BENCHMARK_MAIN();
