/*
 * Places the box in the world and answers bounds and ray queries from that placement. Both
 * bounds() and Raycast() start from worldBox(), which is computed afresh on each call, so they
 * follow the transform without any cached state.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Core/Transform.h"

namespace Engine {

OrientedBox BoxCollider::worldBox() const
{
    const Transform* t = transform();
    const glm::mat3 r = glm::mat3_cast(t->rotation());
    // A mirrored object has a negative scale; the absolute value keeps the half-sizes positive,
    // which the slab test relies on.
    const Vector3 scale = glm::abs(t->lossyScale());
    return OrientedBox{t->TransformPoint(m_center), {r[0], r[1], r[2]}, m_size * 0.5f * scale};
}

Bounds BoxCollider::bounds() const
{
    const OrientedBox box = worldBox();
    Vector3 extents(0);
    // Each turned axis adds its reach along x, y and z. A unit half-size box turned 45 degrees
    // about z reaches 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i)
        extents += glm::abs(box.axes[i]) * box.halfSize[i];
    return Bounds(box.center, extents * 2.0f);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    // Slab test in the box's own frame.
    const OrientedBox box = worldBox();
    const Vector3 d = ray.origin - box.center;
    float tMin = 0, tMax = maxDistance;
    int hitAxis = -1;
    float hitSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(d, box.axes[i]);
        const float dir = glm::dot(ray.direction, box.axes[i]);
        if (std::fabs(dir) < 1e-12f) {
            if (std::fabs(o) > box.halfSize[i])
                return false;
            continue;
        }
        float t0 = (-box.halfSize[i] - o) / dir;
        float t1 = (box.halfSize[i] - o) / dir;
        float sign = -1;
        // A ray running against the axis enters through the positive face, so the normal's sign
        // flips with the swap.
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > tMin) {
            tMin = t0;
            hitAxis = i;
            hitSign = sign;
        }
        tMax = std::min(tMax, t1);
        if (tMin > tMax)
            return false;
    }
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = tMin;
    hit.point = ray.GetPoint(tMin);
    // With the origin inside or on the box no face was entered after distance 0, so the normal
    // faces back along the ray.
    hit.normal = hitAxis >= 0 ? box.axes[hitAxis] * hitSign : -ray.direction;
    return true;
}

} // namespace Engine
