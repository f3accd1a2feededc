/*
 * Keeps every 2D shape in a shared instance list from construction to destruction, and works out
 * its world centre and angle from the object's transform on each call, with nothing cached.
 */
#include "Engine/Physics/Collider2D.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Engine {

Collider2D::Collider2D()
{
    InstanceList<Collider2D>::Add(this);
    PhysicsSystem::Ensure();
}

Collider2D::~Collider2D() { InstanceList<Collider2D>::Remove(this); }

Rigidbody2D* Collider2D::attachedRigidbody() const
{
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::OnDestroy()
{
    // Looks the system up without creating one, so tearing down a shape never starts physics.
    if (PhysicsSystem* system = PhysicsSystem::Current())
        system->world().OnShapeRemoved(this);
}

Vector2 Collider2D::worldCenter() const
{
    // Most shapes sit on their object's origin, which needs no matrix.
    if (m_offset == Vector2(0, 0))
        return Vector2(transform()->position());
    const Vector3 p = transform()->TransformPoint(Vector3(m_offset, 0));
    return Vector2(p.x, p.y);
}

float Collider2D::worldAngle() const
{
    // The angle is that of the turned x axis seen in the x-y plane: a quarter turn about z gives
    // (0, 1, 0), so atan2(1, 0), about 1.57.
    const Vector3 x = transform()->rotation() * Vector3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

void Collider2D::RegisterType(TypeRegistry& registry)
{
    registry.Class<Collider2D, Behaviour>("Engine.Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Field("offset", &Collider2D::offset, &Collider2D::SetOffset);
}

} // namespace Engine
