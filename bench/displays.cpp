// Value displays: 100 coins displays following one coins change through the next frame, and
// frames in which 50 displays see nothing change. Each is measured next to the same frame
// without displays, so the difference is the displays' own work.
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/Components/ShowCoins.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Players::Components::ShowCoins;

namespace {

struct Hud {
    explicit Hud(int64_t displays)
    {
        Engine::Application::SetPersistentDataPath(data.path());
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        runtime.BeginBatch();
        gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        for (int64_t i = 0; i < displays; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Coins");
            go->AddComponent<Engine::Text>();
            go->AddComponent<ShowCoins>();
        }
        runtime.EndBatch();
        runtime.Step(1.0f / 60);
    }
    TempFolder data;
    Engine::Runtime runtime;
    GameManager* gm = nullptr;
};

// Arg: the number of displays (0 for the baseline frame).
void CoinsChangeThroughTheNextFrame(benchmark::State& state)
{
    Hud hud(state.range(0));
    int32_t coins = 0;
    for (auto _ : state) {
        hud.gm->Player()->SetCoins(++coins % 1000);
        hud.runtime.Step(1.0f / 60);
    }
}
BENCHMARK(CoinsChangeThroughTheNextFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// Arg: the number of displays (0 for the baseline frame).
void FrameWithNothingChanging(benchmark::State& state)
{
    Hud hud(state.range(0));
    for (auto _ : state)
        hud.runtime.Step(1.0f / 60);
}
BENCHMARK(FrameWithNothingChanging)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
