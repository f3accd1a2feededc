/*
 * Lists each 2D body while it exists and moves its object in x and y. Forces become velocity at
 * once in AddForce, while gravity is added in Integrate just before the move.
 */
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsSystem.h"

namespace Engine {

Rigidbody2D::Rigidbody2D()
{
    InstanceList<Rigidbody2D>::Add(this);
    PhysicsSystem::Ensure();
}

Rigidbody2D::~Rigidbody2D() { InstanceList<Rigidbody2D>::Remove(this); }

void Rigidbody2D::AddForce(Vector2 force)
{
    const Runtime* rt = Runtime::Current();
    if (m_bodyType == RigidbodyType2D::Dynamic && rt)
        m_velocity += force * rt->fixedDeltaTime() / m_mass;
}

void Rigidbody2D::Integrate(float step, Vector2 gravity)
{
    // A body that is not simulated keeps its velocity, and AddForce can still change it, so it
    // moves on with that velocity once simulated again.
    if (m_bodyType == RigidbodyType2D::Static || !m_simulated)
        return;
    // A scale of 0 makes the body float and a negative one makes it rise; -9.81 with scale 0.5 and
    // step 0.02 adds -0.0981.
    if (m_bodyType == RigidbodyType2D::Dynamic)
        m_velocity += gravity * m_gravityScale * step;
    // The added z is 0, so the object keeps its depth.
    if (m_velocity != Vector2(0))
        transform()->SetPosition(transform()->position() + Vector3(m_velocity * step, 0));
}

void Rigidbody2D::RegisterType(TypeRegistry& registry)
{
    registry.Enum<RigidbodyType2D>("Engine.RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                              {"Kinematic", RigidbodyType2D::Kinematic},
                                                              {"Static", RigidbodyType2D::Static}});
    registry.Class<Rigidbody2D, Component>("Engine.Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Field("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Field("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
        .Field("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity);
}

} // namespace Engine
