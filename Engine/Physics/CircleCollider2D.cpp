/*
 * Derives the circle's world radius, its flat enclosing box and point containment from the
 * transform at each call.
 */
#include "Engine/Physics/CircleCollider2D.h"

#include "Engine/Core/Transform.h"

namespace Engine {

float CircleCollider2D::worldRadius() const
{
    const Vector3 s = glm::abs(transform()->lossyScale());
    return m_radius * std::max(s.x, s.y);
}

Bounds CircleCollider2D::bounds() const
{
    const float r = worldRadius();
    return Bounds(Vector3(worldCenter(), transform()->position().z), Vector3(r * 2, r * 2, 0));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const
{
    const Vector2 d = point - worldCenter();
    const float r = worldRadius();
    // Comparing squares avoids a square root; a point on the rim counts as inside.
    return glm::dot(d, d) <= r * r;
}

} // namespace Engine
