/*
 * Decides whether two world-space shapes overlap, using only the values passed in. Round shapes
 * compare squared distances, either to the other centre or to the nearest point of a box. Box
 * against box looks for an axis on which the two projections leave a gap.
 */
#include "Engine/Physics/Overlap.h"

namespace Engine::Overlap {
namespace {

// Absorbs rounding on faces that exactly touch or axes that are almost parallel.
constexpr float kSlack = 1e-5f;

// Half the length of the box's shadow on `axis`. The axis must have unit length, or the result is
// not a distance.
float ProjectedRadius(const OrientedBox& b, Vector3 axis)
{
    return b.halfSize.x * std::fabs(glm::dot(b.axes[0], axis)) + b.halfSize.y * std::fabs(glm::dot(b.axes[1], axis)) +
           b.halfSize.z * std::fabs(glm::dot(b.axes[2], axis));
}

float ProjectedRadius(const OrientedRect& r, Vector2 axis)
{
    return r.halfSize.x * std::fabs(glm::dot(r.axes[0], axis)) + r.halfSize.y * std::fabs(glm::dot(r.axes[1], axis));
}

} // namespace

bool SphereSphere(Vector3 c1, float r1, Vector3 c2, float r2)
{
    const Vector3 d = c2 - c1;
    const float r = r1 + r2;
    return glm::dot(d, d) <= r * r + kSlack;
}

Vector3 ClosestPoint(const OrientedBox& box, Vector3 p)
{
    const Vector3 d = p - box.center;
    Vector3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        // A local coordinate beyond the face is pulled back to it and one inside is kept: with
        // half size 1, 3 becomes 1 and 0.5 stays. A point inside the box is therefore its own
        // nearest point, at distance zero.
        const float dist = Mathf::Clamp(glm::dot(d, box.axes[i]), -box.halfSize[i], box.halfSize[i]);
        q += box.axes[i] * dist;
    }
    return q;
}

bool SphereBox(Vector3 c, float r, const OrientedBox& box)
{
    const Vector3 d = c - ClosestPoint(box, c);
    return glm::dot(d, d) <= r * r + kSlack;
}

bool BoxBox(const OrientedBox& a, const OrientedBox& b)
{
    const Vector3 t = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        const float len2 = glm::dot(axis, axis);
        if (len2 < 1e-10f)
            return false; // parallel edges: covered by the face axes
        axis /= std::sqrt(len2);
        return std::fabs(glm::dot(t, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis) + kSlack;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i]))
            return false;
    // Two boxes can pass each other edge to edge with no face axis between them, so the nine edge
    // cross products are tried too.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(a.axes[i], b.axes[j])))
                return false;
    return true;
}

bool CircleCircle(Vector2 c1, float r1, Vector2 c2, float r2)
{
    const Vector2 d = c2 - c1;
    const float r = r1 + r2;
    return glm::dot(d, d) <= r * r + kSlack;
}

Vector2 ClosestPoint(const OrientedRect& rect, Vector2 p)
{
    const Vector2 d = p - rect.center;
    Vector2 q = rect.center;
    for (int i = 0; i < 2; ++i)
        q += rect.axes[i] * Mathf::Clamp(glm::dot(d, rect.axes[i]), -rect.halfSize[i], rect.halfSize[i]);
    return q;
}

bool CircleRect(Vector2 c, float r, const OrientedRect& rect)
{
    const Vector2 d = c - ClosestPoint(rect, c);
    return glm::dot(d, d) <= r * r + kSlack;
}

bool RectRect(const OrientedRect& a, const OrientedRect& b)
{
    const Vector2 t = b.center - a.center;
    // In the plane the edge directions of both rectangles are enough; there are no edge pairs to
    // cross.
    for (const Vector2& axis : {a.axes[0], a.axes[1], b.axes[0], b.axes[1]})
        if (std::fabs(glm::dot(t, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis) + kSlack)
            return false;
    return true;
}

} // namespace Engine::Overlap
