/*
 * Lists each 3D body while it exists and moves its object by its velocity. AddForce stores no
 * force but turns it into velocity at once, and the next Integrate turns velocity into movement,
 * so a lasting push needs a call in every step.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsSystem.h"

namespace Engine {

Rigidbody::Rigidbody()
{
    InstanceList<Rigidbody>::Add(this);
    PhysicsSystem::Ensure();
}

Rigidbody::~Rigidbody() { InstanceList<Rigidbody>::Remove(this); }

void Rigidbody::AddForce(Vector3 force)
{
    const Runtime* rt = Runtime::Current();
    // Force 10 on mass 2 with a step of 0.02 adds 0.1. The division holds because SetMass ignores
    // values that are not above zero.
    if (m_bodyType == RigidbodyType::Dynamic && rt)
        m_velocity += force * rt->fixedDeltaTime() / m_mass;
}

void Rigidbody::Integrate(float step, Vector3 gravity)
{
    if (m_bodyType == RigidbodyType::Static)
        return;
    // Velocity changes before position, so a body at rest already falls in its first step.
    if (m_bodyType == RigidbodyType::Dynamic && m_useGravity)
        m_velocity += gravity * step;
    if (m_velocity != Vector3(0))
        transform()->SetPosition(transform()->position() + m_velocity * step);
}

void Rigidbody::RegisterType(TypeRegistry& registry)
{
    registry.Enum<RigidbodyType>("Engine.RigidbodyType", {{"Dynamic", RigidbodyType::Dynamic},
                                                          {"Kinematic", RigidbodyType::Kinematic},
                                                          {"Static", RigidbodyType::Static}});
    registry.Class<Rigidbody, Component>("Engine.Rigidbody")
        .Field("bodyType", &Rigidbody::bodyType, &Rigidbody::SetBodyType)
        .Field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .ReadOnly()
        .Field("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Field("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Field("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
}

} // namespace Engine
