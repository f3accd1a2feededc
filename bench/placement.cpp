// Per-frame cost of objects moved and turned by the fixed movement components (a whole runtime
// frame), beside the bare transform update (the same writes in a plain loop), and the cost of an
// HSV round trip.

#include "Brantel/BrantelTypes.h"
#include "Brantel/Display/ColorHSV.h"
#include "Brantel/Display/Placement/Components/FixedMovement.h"
#include "Brantel/Display/Placement/Components/FixedRotation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void PerObject(benchmark::State& state)
{
    state.counters["time_per_object"] =
        benchmark::Counter(static_cast<double>(kObjects) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BareTransformUpdate(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    std::vector<Engine::Transform*> transforms;
    for (int i = 0; i < kObjects; ++i)
        transforms.push_back(Engine::GameObject::Create("Mover")->transform());
    // The least a frame must write: move along the own axes, turn by a rotation built once.
    const Engine::Vector3 delta = Engine::Vector3(0, 0, 1) * kFrame;
    const Engine::Quaternion turn = Engine::EulerToQuaternion(Engine::Vector3(0, 90, 0) * kFrame);
    for (auto _ : state) {
        for (Engine::Transform* t : transforms) {
            t->SetLocalPosition(t->localPosition() + t->localRotation() * delta);
            t->SetLocalRotation(glm::normalize(turn * t->localRotation()));
        }
        benchmark::ClobberMemory();
    }
    PerObject(state);
}
BENCHMARK(BM_BareTransformUpdate);

void BM_FixedMovementAndRotation(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    for (int i = 0; i < kObjects; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Mover");
        go->AddComponent<Brantel::Display::Placement::Components::FixedMovement>()->OnlyWhenLevelRunning = false;
        go->AddComponent<Brantel::Display::Placement::Components::FixedRotation>()->YAngle = 90;
    }
    runtime->Step(kFrame); // Start for everyone
    for (auto _ : state)
        runtime->Step(kFrame);
    PerObject(state);
}
BENCHMARK(BM_FixedMovementAndRotation);

void BM_ColorHsvRoundTrip(benchmark::State& state)
{
    Engine::Color colour(0.2f, 0.7f, 0.3f, 0.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(colour);
        const Brantel::Display::ColorHSV hsv(colour);
        Engine::Color back = hsv.ToRGB();
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ColorHsvRoundTrip);

} // namespace

BENCHMARK_MAIN();
