// Cost of evaluating condition lists as conditional runners do every frame: 1,000 lists of
// three conditions on the player's coins, the player's lives and a named counter of the
// selected level.

#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::GameConditionHelper;
using Brantel::GameStructure::Game::ObjectModel::GameConditionReference;

namespace {

// Together with kConditionsPerList this gives the 3,000 conditions that SetPerCondition counts for
// each iteration.
constexpr int kLists = 1000;
// Must equal the number of entries MakeGame puts into each list. Nothing ties the two together, so
// adding a condition there without raising this would make the reported time per condition too
// high.
constexpr int kConditionsPerList = 3;

GameConditionReference Entry(const char* className, const char* data)
{
    GameConditionReference entry;
    entry.SetClassName(className);
    entry.SetData(data);
    return entry;
}

// Re-evaluates its list on every frame update, as a conditional runner does.
class ConditionalHolder : public Engine::MonoBehaviour {
public:
    std::vector<GameConditionReference> Conditions;
    // Sums the results so that the evaluations have an outcome the benchmarks can read after their
    // loops.
    int64_t met = 0;
    bool OnUpdate(Brantel::Messaging::BaseMessage&)
    {
        met += GameConditionHelper::AllConditionsMet(Conditions, this);
        return true;
    }
};

// The runtime is held by pointer, so its address stays the same when MakeGame returns the struct.
// The holders are plain pointers that own nothing.
struct Game {
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<ConditionalHolder*> holders;
};

Game MakeGame(bool listen)
{
    Engine::Log::SetEchoToStderr(false);
    Game game;
    game.runtime = std::make_unique<Engine::Runtime>();
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    // The set-up mode and the number of levels are assigned inside the batch, because the lines
    // after it already use the player and the selected level.
    game.runtime->BeginBatch();
    GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->DisplayChangeCheckDelay = 0;
    gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    gm->NumberOfAutoCreatedLevels = 5;
    game.runtime->EndBatch();
    // These values make every condition below true: 150 >= 100 coins, 3 > 0 lives and 0.5 > 0.25
    // progress. No list therefore has a failed condition that could settle its result early.
    gm->Player()->SetCoins(150);
    gm->Player()->SetLives(3);
    gm->Levels()->Selected()->SetProgress(0.5f);
    for (int i = 0; i < kLists; ++i) {
        auto* holder = Engine::GameObject::Create("Runner")->AddComponent<ConditionalHolder>();
        holder->Conditions = {
            Entry("GameConditionPlayerCoins", R"({"_comparison": "GreaterThanOrEqual", "_value": 100})"),
            Entry("GameConditionPlayerLives", R"({"_comparison": "GreaterThan", "_value": 0})"),
            Entry(
                "GameConditionGameItemCounterAmount",
                R"({"_gameItemType": "Level", "_counter": "Progress", "_comparison": "GreaterThan", "_floatAmount": 0.25})")};
        GameConditionHelper::InitialiseGameConditions(holder->Conditions, holder);
        // Without listeners the frame update does not reach OnUpdate, so the evaluation benchmark
        // counts only the calls made in its own loop.
        if (listen)
            GameConditionHelper::AddListeners(
                holder->Conditions,
                Brantel::Messaging::MessageListenerDelegate::Bind<&ConditionalHolder::OnUpdate>(holder));
        game.holders.push_back(holder);
    }
    // Runs one frame here so that the first frame after the set-up stays out of the timed loops.
    game.runtime->Step(1.0f / 60);
    return game;
}

void SetPerCondition(benchmark::State& state)
{
    // A rate is count divided by time, and inverting it gives seconds per condition. For example,
    // 1,000 iterations count 3,000,000 conditions, and 0.3 s for them would be reported as 100 ns.
    // Call this after the loop, when the iteration count is final.
    state.counters["time_per_condition"] =
        benchmark::Counter(static_cast<double>(kLists * kConditionsPerList) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The evaluation alone.
void BM_Conditions_1000ListsOf3_Evaluate(benchmark::State& state)
{
    Game game = MakeGame(false);
    for (auto _ : state)
        for (ConditionalHolder* holder : game.holders)
            holder->met += GameConditionHelper::AllConditionsMet(holder->Conditions, holder);
    benchmark::DoNotOptimize(game.holders.front()->met);
    SetPerCondition(state);
}

// A whole frame: the game manager's update message reaches 1,000 listening lists.
void BM_Conditions_1000ListsOf3_Frame(benchmark::State& state)
{
    Game game = MakeGame(true);
    for (auto _ : state)
        game.runtime->Step(1.0f / 60);
    benchmark::DoNotOptimize(game.holders.front()->met);
    // The time of the whole frame is divided by the 3,000 conditions, so this figure also carries
    // message delivery and the rest of the step.
    SetPerCondition(state);
}

} // namespace

BENCHMARK(BM_Conditions_1000ListsOf3_Evaluate);
BENCHMARK(BM_Conditions_1000ListsOf3_Frame);

BENCHMARK_MAIN();
