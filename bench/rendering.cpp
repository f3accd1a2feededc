// Frames per second with many lit mesh renderers at 1280 x 720 in a real window (the software
// renderer under a virtual display is enough):
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/release/bench/bench_rendering
// Without a display the windowed case reports an error and only the recording case runs.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/GL/GLPresentation.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSystem.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// withSpheres: every other object a sphere (768 triangles) instead of a cube (12).
void BuildScene(int count, bool withSpheres)
{
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -40});
    cam->AddComponent<Camera>()->SetClearFlags(Camera::CameraClearFlags::SolidColor);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, -30, 0});
    sun->AddComponent<Light>();
    const int perRow = 40;
    for (int i = 0; i < count; ++i) {
        GameObject* go = CreatePrimitive(withSpheres && i % 2 ? PrimitiveType::Sphere : PrimitiveType::Cube);
        go->transform()->SetPosition(
            {(i % perRow) - perRow / 2.0f, (i / perRow) * 1.1f - 14, static_cast<float>(i % 7)});
        go->transform()->SetEulerAngles({static_cast<float>(i * 7 % 360), static_cast<float>(i * 13 % 360), 0});
        go->GetComponent<MeshRenderer>()->material()->SetColor(Color((i % 5) / 5.0f, (i % 3) / 3.0f, 0.6f));
    }
}

void LitMeshesWindowed(benchmark::State& state)
{
    Runtime runtime;
    WindowSettings settings;
    settings.title = "Rendering benchmark";
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    settings.frameCap = 0;
    if (!InstallWindowedPresentation(settings)) {
        state.SkipWithError("no window or GL context (run under xvfb-run)");
        return;
    }
    BuildScene(static_cast<int>(state.range(0)), state.range(1) != 0);
    runtime.Step(0.016f); // first frame uploads the meshes
    for (auto _ : state)
        runtime.Step(0.016f);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LitMeshesWindowed)
    ->ArgNames({"renderers", "spheres"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// The engine's own share: collecting and sorting the draws, without a GPU.
void LitMeshesRecorded(benchmark::State& state)
{
    Runtime runtime;
    RenderSystem::Install(std::make_unique<NullRenderer>());
    BuildScene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        runtime.Step(0.016f);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LitMeshesRecorded)
    ->ArgNames({"renderers", "spheres"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
