/*
 * Gathers the registration functions of the physics classes into one call, so a new shape or body
 * class needs its own line here.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry)
{
    // A new 3D shape belongs after this line, and a new 2D shape after Collider2D.
    Collider::RegisterType(registry);
    BoxCollider::RegisterType(registry);
    SphereCollider::RegisterType(registry);
    Collider2D::RegisterType(registry);
    BoxCollider2D::RegisterType(registry);
    CircleCollider2D::RegisterType(registry);
    Rigidbody::RegisterType(registry);
    Rigidbody2D::RegisterType(registry);
}

} // namespace Engine
