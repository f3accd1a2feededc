/*
 * Computes the rectangle's world size, its enclosing box and point containment from the object's
 * current scale, angle and centre. The half-size is scaled per axis first and turned afterwards,
 * so a scale stretches the rectangle along its own sides.
 */
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Transform.h"
#include "Engine/Physics/Overlap.h"

namespace Engine {

Vector2 BoxCollider2D::worldHalfSize() const
{
    const Vector3 s = glm::abs(transform()->lossyScale());
    return m_size * 0.5f * Vector2(s.x, s.y);
}

Bounds BoxCollider2D::bounds() const
{
    const float a = worldAngle();
    const Vector2 h = worldHalfSize();
    // Absolute values make both sides add to the reach at any angle: half-sizes 2 and 1 turned 90
    // degrees give 1 and 2.
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const Vector2 centre = worldCenter();
    return Bounds(Vector3(centre, transform()->position().z),
                  Vector3((h.x * c + h.y * s) * 2, (h.x * s + h.y * c) * 2, 0));
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const
{
    const float a = worldAngle();
    const OrientedRect rect{
        worldCenter(), {Vector2(std::cos(a), std::sin(a)), Vector2(-std::sin(a), std::cos(a))}, worldHalfSize()};
    // The offset is measured along the rectangle's own axes; points on the edge count as inside.
    const Vector2 d = point - rect.center;
    return std::fabs(glm::dot(d, rect.axes[0])) <= rect.halfSize.x &&
           std::fabs(glm::dot(d, rect.axes[1])) <= rect.halfSize.y;
}

void BoxCollider2D::RegisterType(TypeRegistry& registry)
{
    registry.Class<BoxCollider2D, Collider2D>("Engine.BoxCollider2D")
        .Field("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
}

} // namespace Engine
