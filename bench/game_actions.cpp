// Cost of executing action lists: a list of immediate counter changes against the same changes
// written by hand, and many delayed actions waiting in their owners' routines.

#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Engine/Core/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameAction;
using Brantel::GameStructure::Game::ObjectModel::GameActionHelper;
using Brantel::GameStructure::Game::ObjectModel::GameActionReference;
using Brantel::GameStructure::GameItems::ObjectModel::Counter;
using Brantel::GameStructure::GameItems::ObjectModel::ICounterChangedCallback;

namespace {

// Gives the counter an owner to call back, at as little cost as possible. Changes of the best
// amount are ignored.
class CountingOwner : public ICounterChangedCallback {
public:
    int64_t changes = 0;
    void CounterIntAmountChanged(Counter&, int32_t) override { ++changes; }
    void CounterIntAmountBestChanged(Counter&, int32_t) override {}
    void CounterFloatAmountChanged(Counter&, float) override { ++changes; }
    void CounterFloatAmountBestChanged(Counter&, float) override {}
    CounterOwnerType CounterOwnerKind() const override { return CounterOwnerType::Player; }
};

// Changes one counter by Amount; the counter is handed over in code.
class ChangeCounter : public GameAction {
public:
    int32_t Amount = 1;
    // Not owned and not a registered field, so the entry's data cannot set it. It must be assigned
    // before the first Execute, which uses it unchecked, and the counter must outlive the last
    // one.
    Counter* Target = nullptr;
    void Execute(bool) override { Target->Increase(Amount); }
};

// Counts its executions.
class CountExecutions : public GameAction {
public:
    // Summed after the timed loop by RunDelayed to prove that no delayed action was lost or run
    // twice.
    int64_t executions = 0;
    void Execute(bool) override { ++executions; }
};

// The component on whose behalf the actions and routines run. The action benchmarks fill the list;
// the plain routine baseline leaves it empty and uses WaitThenCount.
class Owner : public Engine::MonoBehaviour {
public:
    std::vector<GameActionReference> Actions;
    // Raised by the plain routine only; delayed actions count in their own CountExecutions
    // objects.
    int64_t executions = 0;
    // The same wait written as a plain routine, for the baseline.
    Engine::Coroutine WaitThenCount(float delay)
    {
        // Suspends here until the delay has passed, so the count goes up in the frame that resumes
        // the routine and not when it is started.
        co_await Engine::WaitForSeconds(delay);
        ++executions;
    }
};

// The names given here must match those passed to SetClassName, because entries find their action
// class by name.
void RegisterBenchTypes(Engine::TypeRegistry& registry)
{
    registry.Class<ChangeCounter, GameAction>("Bench.ChangeCounter").Field("Amount", &ChangeCounter::Amount);
    registry.Class<CountExecutions, GameAction>("Bench.CountExecutions");
}

// The caller has to hold the returned runtime for as long as it uses any object created in it.
// Echoing the log to stderr is turned off first to keep console output out of the measurements.
std::unique_ptr<Engine::Runtime> MakeRuntime()
{
    Engine::Log::SetEchoToStderr(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    Engine::TypeRegistry::Current().RegisterLibrary("Bench", &RegisterBenchTypes);
    return runtime;
}

CounterConfiguration Coins()
{
    CounterConfiguration c;
    c.Name = "Coins";
    c.IntMaximum = 1000;
    return c;
}

// Ten embedded actions alternating +1 and -1, so the counter never clamps.
std::vector<GameActionReference> TenCounterChanges(Counter& counter)
{
    // Five entries add 1 and five take 1 away, so a full pass leaves the amount where it began,
    // however many iterations run.
    std::vector<GameActionReference> list(10);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].SetClassName("Bench.ChangeCounter");
        list[i].SetData(i % 2 ? R"({"Amount": -1})" : R"({"Amount": 1})");
        // Class name and data come first because the action object is made from them; the cast is
        // valid only for the class named above.
        static_cast<ChangeCounter*>(list[i].ScriptableObject())->Target = &counter;
    }
    return list;
}

void BM_ExecuteGameActions_TenCounterChanges(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    CountingOwner owner;
    Counter counter(Coins(), "P0.", 0, &owner);
    auto* host = Engine::GameObject::Create("Runner")->AddComponent<Owner>();
    host->Actions = TenCounterChanges(counter);
    // Runs once the list is in its final place on the host, and outside the loop, so only
    // execution is timed.
    GameActionHelper::InitialiseGameActions(host->Actions, host);
    for (auto _ : state)
        GameActionHelper::ExecuteGameActions(host->Actions, false);
    benchmark::DoNotOptimize(owner.changes);
}

// The same ten changes without the action machinery.
void BM_HandWritten_TenCounterChanges(benchmark::State& state)
{
    CountingOwner owner;
    Counter counter(Coins(), "P0.", 0, &owner);
    // The pointer itself is volatile, so it is read again for each call and the compiler cannot
    // assume which counter it points to.
    Counter* volatile target = &counter; // keep the calls from being folded together
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            target->Increase(i % 2 ? -1 : 1);
    benchmark::DoNotOptimize(owner.changes);
}

// 10,000 delayed actions (1,000 owners with 10 each): every frame is one delay long, so each
// frame resumes all of them. `Phase` picks what is timed: the resumes (the frame that runs the
// waiting routines) or the requests (starting the waits).
enum class Phase { Resume, Request };

// Both phases do the same work, a request followed by a frame that runs it, and differ only in
// which half the timer covers. Each iteration therefore ends with no action waiting.
void RunDelayed(benchmark::State& state, Phase timed)
{
    constexpr int kOwners = 1000;
    constexpr int kPerOwner = 10;
    // Must equal the _delay written in the entries' data below. With a shorter step the actions
    // would not yet be due in the frame meant to run them.
    constexpr float kDelay = 0.5f;
    auto runtime = MakeRuntime();
    std::vector<Owner*> owners;
    for (int o = 0; o < kOwners; ++o) {
        auto* owner = Engine::GameObject::Create("Owner")->AddComponent<Owner>();
        owner->Actions.resize(kPerOwner);
        for (GameActionReference& entry : owner->Actions) {
            entry.SetClassName("Bench.CountExecutions");
            entry.SetData(R"({"_delay": 0.5})");
        }
        GameActionHelper::InitialiseGameActions(owner->Actions, owner);
        owners.push_back(owner);
    }
    auto requestAll = [&] {
        for (Owner* owner : owners)
            GameActionHelper::ExecuteGameActions(owner->Actions, false);
    };
    // An untimed first round, so that one-time costs stay out of the figures. It also runs every
    // action once, which is why the check below adds 1 to the iterations.
    requestAll();
    runtime->Step(kDelay);
    for (auto _ : state) {
        if (timed == Phase::Resume) {
            state.PauseTiming();
            requestAll();
            state.ResumeTiming();
            // The step is as long as the delay, so all 10,000 waits end in this one frame.
            runtime->Step(kDelay);
        } else {
            requestAll();
            state.PauseTiming();
            // Runs the requested actions untimed; otherwise waits would pile up from one iteration
            // to the next.
            runtime->Step(kDelay);
            state.ResumeTiming();
        }
    }
    int64_t executed = 0;
    for (Owner* owner : owners)
        for (GameActionReference& entry : owner->Actions)
            executed += static_cast<CountExecutions*>(entry.ScriptableObject())->executions;
    // With 5 iterations each of the 10,000 actions must have run 6 times, 60,000 in all.
    if (executed != static_cast<int64_t>(kOwners) * kPerOwner * (static_cast<int64_t>(state.iterations()) + 1))
        state.SkipWithError("not every delayed action ran once per frame");
    // The inverted rate is time divided by actions: a frame of 5 ms over 10,000 actions shows as
    // 0.5 microseconds each.
    state.counters[timed == Phase::Resume ? "time_per_resume" : "time_per_request"] =
        benchmark::Counter(static_cast<double>(kOwners * kPerOwner) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DelayedActions_10kPending_Resume(benchmark::State& state) { RunDelayed(state, Phase::Resume); }

// Baseline: the resumes of 10,000 one-shot routines started directly, with no action around them.
void BM_OneShotRoutines_10kPending_Resume(benchmark::State& state)
{
    // Same owners, routines per owner and delay as in RunDelayed, so the two resume times can be
    // set side by side.
    constexpr int kOwners = 1000;
    constexpr int kPerOwner = 10;
    constexpr float kDelay = 0.5f;
    auto runtime = MakeRuntime();
    std::vector<Owner*> owners;
    for (int o = 0; o < kOwners; ++o)
        owners.push_back(Engine::GameObject::Create("Owner")->AddComponent<Owner>());
    for (auto _ : state) {
        state.PauseTiming();
        // Starting the routines is left out of the time; only the frame that resumes them counts.
        for (Owner* owner : owners)
            for (int i = 0; i < kPerOwner; ++i)
                owner->StartCoroutine(owner->WaitThenCount(kDelay));
        state.ResumeTiming();
        runtime->Step(kDelay);
    }
    benchmark::DoNotOptimize(owners.front()->executions);
    // Uses the same counter name and formula as the action version, so the gap between them is
    // what the action machinery adds per resume.
    state.counters["time_per_resume"] =
        benchmark::Counter(static_cast<double>(kOwners * kPerOwner) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_DelayedActions_10k_Request(benchmark::State& state) { RunDelayed(state, Phase::Request); }

} // namespace

// No unit is chosen for these, so the library reports them in nanoseconds.
BENCHMARK(BM_ExecuteGameActions_TenCounterChanges);
BENCHMARK(BM_HandWritten_TenCounterChanges);
BENCHMARK(BM_DelayedActions_10kPending_Resume);
BENCHMARK(BM_DelayedActions_10k_Request);
BENCHMARK(BM_OneShotRoutines_10kPending_Resume);

BENCHMARK_MAIN();
