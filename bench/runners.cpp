// Per-frame cost of conditional runners whose answer does not change, message delivery
// included: 1,000 runners of three conditions each, one frame per iteration.
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/Game/Components/ConditionalAction.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::Components::ConditionalAction;
using Brantel::GameStructure::Game::ObjectModel::GameActionReference;
using Brantel::GameStructure::Game::ObjectModel::GameConditionReference;

namespace {

constexpr int kRunners = 1000;

// Works for conditions and actions alike, as both reference types take a class name and a text of
// data through the same two setters.
template <class Entry>
Entry Embedded(const char* className, const char* data)
{
    Entry entry;
    entry.SetClassName(className);
    entry.SetData(data);
    return entry;
}

void BM_ConditionalAction_1000RunnersOf3_Frame(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    // The entries below give their classes as strings, so the types are registered before any
    // object is made.
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    runtime->BeginBatch();
    GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->DisplayChangeCheckDelay = 0;
    gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    gm->NumberOfAutoCreatedLevels = 5;
    runtime->EndBatch();
    // Set before the runners exist, so their first check already sees these values: 150 coins meet
    // the limit of 100, and 3 lives are more than 0. Nothing in the timed loop changes them.
    gm->Player()->SetCoins(150);
    gm->Player()->SetLives(3);

    runtime->BeginBatch();
    for (int i = 0; i < kRunners; ++i) {
        auto* runner = Engine::GameObject::Create("Runner")->AddComponent<ConditionalAction>();
        runner->SetConditionReferences(
            {Embedded<GameConditionReference>("GameConditionPlayerCoins",
                                              R"({"_comparison": "GreaterThanOrEqual", "_value": 100})"),
             Embedded<GameConditionReference>("GameConditionPlayerLives",
                                              R"({"_comparison": "GreaterThan", "_value": 0})"),
             Embedded<GameConditionReference>("GameConditionPlayerHealth",
                                              R"({"_comparison": "GreaterThan", "_value": 0})")});
        // Both lists hold the same score action, so whichever way the answer falls, the list that
        // runs goes through the player's score. The check after the loop depends on this.
        runner->SetActionReferencesConditionMet({Embedded<GameActionReference>("GameActionChangePlayerScore", "")});
        runner->SetActionReferencesConditionNotMet({Embedded<GameActionReference>("GameActionChangePlayerScore", "")});
    }
    runtime->EndBatch();
    // Start and the first run of a list belong to this untimed frame; the score is read only
    // afterwards, as the baseline.
    runtime->Step(1.0f / 60);
    const int32_t scoreAfterStart = gm->Player()->Score();

    for (auto _ : state)
        runtime->Step(1.0f / 60);

    // A list run during the loop would mean other work was timed than the steady case, so a moved
    // score turns the result into an error.
    if (gm->Player()->Score() != scoreAfterStart)
        state.SkipWithError("the answer changed: a list ran after start");
    // The whole frame is shared among the runners, the manager's own part included: a frame of 500
    // microseconds shows as 500 nanoseconds per runner.
    state.counters["time_per_runner"] =
        benchmark::Counter(static_cast<double>(kRunners) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConditionalAction_1000RunnersOf3_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
