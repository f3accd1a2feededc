// A weighted draw among 1,000 items in 10 distance bands after PrepareForUse, against the bare
// random number it needs.

#include "Brantel/GameStructure/GameItems/ObjectModel/DistanceWeightedItems.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <benchmark/benchmark.h>

using Brantel::GameStructure::GameItems::ObjectModel::DistanceWeightedItems;
using Brantel::GameStructure::GameItems::ObjectModel::DistanceWeightValue;

namespace {

DistanceWeightedItems<int32_t> ThousandItemsInTenBands()
{
    DistanceWeightedItems<int32_t> items;
    for (int32_t i = 0; i < 1000; ++i) {
        // Each item declares weights at three of the ten distances, so weights carry forward.
        std::vector<DistanceWeightValue> weights;
        for (int32_t k = 0; k < 3; ++k)
            weights.push_back({((i + k * 3) % 10) * 100, 1 + (i * 7 + k) % 50});
        items.AddItem(i, weights);
    }
    items.PrepareForUse();
    return items;
}

void BM_DrawFor1000ItemsIn10Bands(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Random::InitState(7);
    const DistanceWeightedItems<int32_t> items = ThousandItemsInTenBands();
    int32_t distance = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(items.GetItemForDistance(distance));
        distance = (distance + 37) % 1000;
    }
}
BENCHMARK(BM_DrawFor1000ItemsIn10Bands);

void BM_BareRandomRange(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Random::InitState(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Random::Range(0, 25000));
}
BENCHMARK(BM_BareRandomRange);

} // namespace

BENCHMARK_MAIN();
