// The lane game's densest level, headless: loading its scene, and frames of play. The ball is
// put back to the start before it reaches the flag and its health back to full after each spike,
// so every measured frame is one of a level in play (rolling, contacts, action lists, displays)
// however many frames the benchmark runs.

#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/GL/GLPresentation.h"
#include "LaneBallResources.h"
#include "LaneBallTypes.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kLevel = "Level10";

struct Game {
    TempFolder data;
    Engine::Runtime runtime;
    Game()
    {
        Engine::Log::SetEchoToStderr(false);
        Engine::Application::SetHeadless(true);
        Engine::Application::SetPersistentDataPath(data.path());
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::TypeRegistry::Current().RegisterLibrary("LaneBall", &LaneBall::RegisterTypes);
        Engine::Resources::Install();
        Engine::Resources::SetRoots({LaneBall::ResourcesRoot(), Brantel::FrameworkResourcesRoot()});
        Engine::Screen::SetSize(1280, 720);
        Engine::InstallHeadlessPresentation();
    }
};

void BM_LevelSceneLoad(benchmark::State& state)
{
    Game game;
    game.runtime.LoadSceneNow(kLevel); // the game manager and the first reads of every file
    for (auto _ : state)
        if (!game.runtime.LoadSceneNow(kLevel))
            state.SkipWithError("the level did not load");
}
BENCHMARK(BM_LevelSceneLoad)->Unit(benchmark::kMillisecond);

void BM_LevelFrameInPlay(benchmark::State& state)
{
    Game game;
    if (!game.runtime.LoadSceneNow(kLevel)) {
        state.SkipWithError("the level did not load");
        return;
    }
    Engine::GameObject* ball = Engine::GameObject::Find("Ball");
    Engine::GameObject* flag = Engine::GameObject::Find("Items/Flag");
    const float restartAt = flag->transform()->position().z - 3;
    auto* player = Brantel::GameStructure::GameManager::Instance()->Player();
    int64_t frames = 0;
    for (auto _ : state) {
        game.runtime.Step(1.0f / 60);
        if (player->Health() < 1)
            player->SetHealth(1);
        if (Engine::Vector3 at = ball->transform()->position(); at.z > restartAt) {
            at.z = 0;
            ball->transform()->SetPosition(at);
        }
        ++frames;
    }
    const auto* level = Brantel::GameStructure::Levels::LevelManager::Instance();
    if (!level || !level->IsLevelRunning())
        state.SkipWithError("the level stopped running during the measurement");
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_LevelFrameInPlay)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
