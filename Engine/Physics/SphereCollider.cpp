#include "Engine/Physics/SphereCollider.h"

#include "Engine/Core/Transform.h"

namespace Engine {

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(m_center); }

float SphereCollider::worldRadius() const
{
    const Vector3 s = glm::abs(transform()->lossyScale());
    return m_radius * std::max(s.x, std::max(s.y, s.z));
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

} // namespace Engine
