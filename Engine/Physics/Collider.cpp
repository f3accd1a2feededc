/*
 * Ties a shape's lifetime to the physics side: construction lists the shape and ensures the system
 * exists, OnDestroy reports its removal to the physics world, and the destructor takes it off the
 * list.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

Collider::Collider()
{
    InstanceList<Collider>::Add(this);
    PhysicsSystem::Ensure();
}

Collider::~Collider() { InstanceList<Collider>::Remove(this); }

Rigidbody* Collider::attachedRigidbody() const
{
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnDestroy()
{
    // There may be no current system by this time, and then there is no world to tell.
    if (PhysicsSystem* system = PhysicsSystem::Current())
        system->world().OnShapeRemoved(this);
}

// A hit without a collider gives null here instead of being dereferenced.
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void Collider::RegisterType(TypeRegistry& registry)
{
    registry.Class<Collider, Behaviour>("Engine.Collider")
        .Field("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
}

} // namespace Engine
