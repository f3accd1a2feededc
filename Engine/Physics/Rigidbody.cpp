#include "Engine/Physics/Rigidbody.h"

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
    if (m_bodyType == RigidbodyType::Dynamic && rt)
        m_velocity += force * rt->fixedDeltaTime() / m_mass;
}

void Rigidbody::Integrate(float step, Vector3 gravity)
{
    if (m_bodyType == RigidbodyType::Static)
        return;
    if (m_bodyType == RigidbodyType::Dynamic && m_useGravity)
        m_velocity += gravity * step;
    if (m_velocity != Vector3(0))
        transform()->SetPosition(transform()->position() + m_velocity * step);
}

} // namespace Engine
