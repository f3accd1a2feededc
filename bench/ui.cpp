// Per-frame cost of a menu of many buttons in a grid: one headless frame (layout, event system
// ray cast, recorded drawing) and one pointer ray cast on its own; and a headless frame of the
// game's Car scene as shipped, beside the same scene's frame with its UI switched off.
#include "App/AppTypes.h"
#include "Brantel/BrantelTypes.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/GL/GLPresentation.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/PresentationTypes.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Engine;

namespace {

void BuildMenu(int buttons)
{
    Screen::SetSize(1280, 720);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* grid = GameObject::Create("Grid", canvas->transform());
    auto* rt = grid->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {40, 20};
    layout->spacing = {2, 2};
    for (int i = 0; i < buttons; ++i) {
        GameObject* b = GameObject::Create("Button" + std::to_string(i), grid->transform());
        b->AddComponent<RectTransform>();
        b->AddComponent<Image>();
        b->AddComponent<Button>();
    }
}

void MenuFrame(benchmark::State& state)
{
    Runtime runtime;
    RenderSystem::Install(std::make_unique<NullRenderer>());
    InputSystem::Install(ScriptedInput::FromJson("[]"));
    BuildMenu(static_cast<int>(state.range(0)));
    for (auto _ : state)
        runtime.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MenuFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void PointerRaycast(benchmark::State& state)
{
    Runtime runtime;
    BuildMenu(static_cast<int>(state.range(0)));
    Canvas::ForceUpdateCanvases();
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::RaycastAll({640, 360}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PointerRaycast)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// The game's Car scene in a headless run; with `withUi` false its canvas is deactivated, so the
// difference between the two is what the UI costs a frame.
void CarSceneFrame(benchmark::State& state, bool withUi)
{
    Log::SetEchoToStderr(false);
    Runtime runtime;
    TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    TypeRegistry::Current().RegisterLibrary("App", &RegisterAppTypes);
    Resources::Install();
    Resources::SetRoots(Resources::DefaultRoots());
    AddPresentationLoaders();
    Screen::SetSize(1280, 720);
    InstallHeadlessPresentation();
    if (!runtime.LoadSceneNow("Car")) {
        state.SkipWithError("the Car scene did not load");
        return;
    }
    for (int i = 0; i < 3; ++i) // Start for everyone, adverts settled
        runtime.Step(1.0f / 60);
    if (!withUi)
        for (Canvas* c : Canvas::RootCanvasesInOrder())
            c->gameObject()->SetActive(false);
    runtime.Step(1.0f / 60);
    for (auto _ : state)
        runtime.Step(1.0f / 60);
}
BENCHMARK_CAPTURE(CarSceneFrame, WithUi, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CarSceneFrame, WithoutUi, false)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
