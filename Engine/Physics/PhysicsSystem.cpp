/*
 * Finds or creates the physics system of the current runtime and hands each fixed step to the
 * contact world it owns.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include "Engine/Physics/SimpleContactWorld.h"

namespace Engine {

PhysicsSystem::PhysicsSystem(std::unique_ptr<ContactWorld> world) : m_world(std::move(world)) {}

PhysicsSystem* PhysicsSystem::Current()
{
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindSystem<PhysicsSystem>() : nullptr;
}

PhysicsSystem* PhysicsSystem::Ensure()
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    // Looking first means that repeated calls, one from each new shape or body, share one system.
    if (auto* existing = rt->FindSystem<PhysicsSystem>())
        return existing;
    return static_cast<PhysicsSystem*>(
        rt->AdoptSystem(std::make_unique<PhysicsSystem>(std::make_unique<SimpleContactWorld>())));
}

void PhysicsSystem::FixedStep(float step) { m_world->Step(step); }

} // namespace Engine
