// Contact detection cost per fixed step with many moving shapes.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace Engine;

namespace {

// Attached to each shape so that the step also pays for delivering contact callbacks. In the 2D
// run it listens for triggers only.
struct Counter : MonoBehaviour {
    int64_t calls = 0;
    void OnTriggerStay(Collider*) override { ++calls; }
    void OnCollisionStay(const Collision&) override { ++calls; }
    void OnTriggerStay2D(Collider2D*) override { ++calls; }
};

// Shapes spread over a square sized so each touches a few others, moving at random.
void Contacts3D(benchmark::State& state)
{
    Runtime runtime;
    Physics::SetGravity({0, 0, 0});
    const int n = static_cast<int>(state.range(0));
    // Gives each shape 4 square units on average: 1,000 shapes get a square about 63 units wide. A
    // larger count keeps the same density.
    const float side = std::sqrt(static_cast<float>(n)) * 2.0f;
    // The fixed seed repeats the same layout and velocities from run to run, so times can be
    // compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-side / 2, side / 2), vel(-2, 2);
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Shape");
        // Height is squeezed to a tenth, about 3 units either way for 1,000 shapes, which keeps
        // them in a thin layer where they meet.
        go->transform()->SetPosition({pos(rng), pos(rng) * 0.1f, pos(rng)});
        // Odd shapes are spheres and even ones boxes, with every second box a trigger: 500
        // spheres, 250 trigger boxes and 250 solid boxes out of 1,000.
        if (i % 2)
            go->AddComponent<SphereCollider>();
        else
            go->AddComponent<BoxCollider>()->SetIsTrigger(i % 4 == 0);
        go->AddComponent<Rigidbody>()->SetVelocity({vel(rng), 0, vel(rng)});
        go->AddComponent<Counter>();
    }
    ContactWorld& world = PhysicsSystem::Current()->world();
    size_t contacts = 0;
    for (auto _ : state) {
        // Steps the contact world directly, so the rest of a frame is not part of the time.
        world.Step(0.02f);
        contacts += world.contactCount();
    }
    // The mean per step, since the number of contacts can change as the shapes move.
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
}
BENCHMARK(Contacts3D)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Contacts2D(benchmark::State& state)
{
    Runtime runtime;
    Physics2D::SetGravity({0, 0});
    const int n = static_cast<int>(state.range(0));
    // Denser than the 3D case: 2.25 square units per shape, a square about 47 units wide for
    // 1,000.
    const float side = std::sqrt(static_cast<float>(n)) * 1.5f;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-side / 2, side / 2), vel(-2, 2);
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Shape");
        go->transform()->SetPosition({pos(rng), pos(rng), 0});
        // Every third shape is a trigger, 334 of 1,000; the others are solid.
        go->AddComponent<CircleCollider2D>()->SetIsTrigger(i % 3 == 0);
        go->AddComponent<Rigidbody2D>()->SetVelocity({vel(rng), vel(rng)});
        go->AddComponent<Counter>();
    }
    ContactWorld& world = PhysicsSystem::Current()->world();
    size_t contacts = 0;
    for (auto _ : state) {
        world.Step(0.02f);
        contacts += world.contactCount();
    }
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
}
BENCHMARK(Contacts2D)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
