#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Transform.h"

namespace Engine {

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(m_center); }

float SphereCollider::worldRadius() const
{
    // Each local axis's length in the world, so a sphere turned under a non-uniformly scaled parent
    // keeps the size it is drawn at; a non-uniform result takes its largest axis.
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const float sx = glm::length(Vector3(m[0]));
    const float sy = glm::length(Vector3(m[1]));
    const float sz = glm::length(Vector3(m[2]));
    return m_radius * std::max(sx, std::max(sy, sz));
}

Bounds SphereCollider::bounds() const { return Bounds(worldCenter(), Vector3(worldRadius() * 2)); }

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0)
        return false;
    const float root = std::sqrt(disc);
    float t = -b - root;
    if (t < 0)
        t = cc <= 0 ? 0 : -b + root; // origin inside: hit at once
    if (t < 0 || t > maxDistance)
        return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    const Vector3 n = hit.point - c;
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : -ray.direction;
    return true;
}

void SphereCollider::RegisterType(TypeRegistry& registry)
{
    registry.Class<SphereCollider, Collider>("Engine.SphereCollider")
        .Field("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Field("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

} // namespace Engine
