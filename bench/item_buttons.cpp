// A menu of level buttons made from the framework's default template: creating 100 of them
// through to the first drawn frame (headless: layout and recorded drawing), as a menu shown
// again finds its text pictures already drawn and as the first menu of a run draws them all;
// and one coins
// change of the player with the 100 buttons listening, through to the next frame (crossing
// every price, and crossing none), beside the same frame without a change.
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/LevelButtons.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextRaster.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::Components::CreateLevelButtons;

namespace {

constexpr float kFrame = 1.0f / 60;

// A headless runtime with the framework's resources and a game of 100 coin-unlockable levels.
class MenuGame {
public:
    MenuGame()
    {
        Engine::Log::SetEchoToStderr(false);
        Engine::Application::SetPersistentDataPath(m_data.path());
        Engine::Application::SetSystemLanguage("English");
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Brantel::FrameworkResourcesRoot()});
        auto renderer = std::make_unique<Engine::NullRenderer>();
        recorder = renderer.get();
        Engine::RenderSystem::Install(std::move(renderer));
        Engine::Screen::SetSize(1280, 720);
        runtime.BeginBatch();
        gameManager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->DisplayChangeCheckDelay = 0;
        gameManager->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gameManager->LevelUnlockMode = GameManager::UnlockModeType::Coins;
        gameManager->NumberOfAutoCreatedLevels = 100;
        runtime.EndBatch();
        Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
        runtime.BeginBatch();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        m_canvas = canvas;
        runtime.EndBatch();
        runtime.Step(kFrame);
    }

    /// The grid of 100 level buttons, created in one batch as a scene load creates it.
    Engine::GameObject* MakeMenu()
    {
        runtime.BeginBatch();
        Engine::GameObject* grid = Engine::GameObject::Create("LevelGrid", m_canvas->transform());
        grid->AddComponent<Engine::RectTransform>();
        auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
        layout->cellSize = {150, 176};
        layout->spacing = {16, 16};
        grid->AddComponent<CreateLevelButtons>();
        runtime.EndBatch();
        return grid;
    }

    Engine::Runtime runtime;
    GameManager* gameManager = nullptr;
    const Engine::NullRenderer* recorder = nullptr;

private:
    TempFolder m_data;
    Engine::GameObject* m_canvas = nullptr;
};

// Arg 1: every text picture no widget holds is dropped before each menu, so all are drawn anew.
void CreateLevelButtons100(benchmark::State& state)
{
    const bool drawTextsAnew = state.range(0) != 0;
    MenuGame game;
    // Template, sprites and font are loaded once, as they are after the first menu of a run.
    Engine::Object::DestroyImmediate(game.MakeMenu());
    game.runtime.Step(kFrame);
    for (auto _ : state) {
        if (drawTextsAnew) {
            state.PauseTiming();
            Engine::TextRasterCache::DropUnused();
            state.ResumeTiming();
        }
        Engine::GameObject* menu = game.MakeMenu();
        game.runtime.Step(kFrame);
        state.PauseTiming();
        if (menu->children().size() != 100)
            throw std::runtime_error("the menu has no 100 buttons");
        Engine::Object::DestroyImmediate(menu);
        game.runtime.Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(CreateLevelButtons100)->ArgName("drawTextsAnew")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame after a coins change, every price colour following; the baseline is the same
// menu's frame with nothing changed.
void CoinsChangeWith100LevelButtons(benchmark::State& state)
{
    MenuGame game;
    game.MakeMenu();
    game.runtime.Step(kFrame);
    auto* player = game.gameManager->Player();
    int32_t coins = 0;
    for (auto _ : state) {
        coins = coins == 0 ? 50 : 0;
        player->SetCoins(coins);
        game.runtime.Step(kFrame);
    }
}
BENCHMARK(CoinsChangeWith100LevelButtons)->Unit(benchmark::kMicrosecond);

// The same with changes that cross no price (50 and 60 coins against prices of 10).
void CoinsChangeCrossingNoPrice(benchmark::State& state)
{
    MenuGame game;
    game.MakeMenu();
    auto* player = game.gameManager->Player();
    player->SetCoins(50);
    game.runtime.Step(kFrame);
    int32_t coins = 50;
    for (auto _ : state) {
        coins = coins == 50 ? 60 : 50;
        player->SetCoins(coins);
        game.runtime.Step(kFrame);
    }
}
BENCHMARK(CoinsChangeCrossingNoPrice)->Unit(benchmark::kMicrosecond);

void FrameWith100LevelButtons(benchmark::State& state)
{
    MenuGame game;
    game.MakeMenu();
    game.runtime.Step(kFrame);
    for (auto _ : state)
        game.runtime.Step(kFrame);
    state.counters["draws_per_frame"] = static_cast<double>(game.recorder->lastFrame().draws.size());
}
BENCHMARK(FrameWith100LevelButtons)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
