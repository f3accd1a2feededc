#pragma once
// Narrow-phase overlap tests between world-space shapes. Touching counts as overlapping.

#include "Engine/Physics/BoxCollider.h"

namespace Engine {

/// A turned rectangle in the x-y plane.
struct OrientedRect {
    Vector2 center;
    Vector2 axes[2];
    Vector2 halfSize;
};

namespace Overlap {
bool SphereSphere(Vector3 c1, float r1, Vector3 c2, float r2);
bool SphereBox(Vector3 c, float r, const OrientedBox& box);
bool BoxBox(const OrientedBox& a, const OrientedBox& b);
bool CircleCircle(Vector2 c1, float r1, Vector2 c2, float r2);
bool CircleRect(Vector2 c, float r, const OrientedRect& rect);
bool RectRect(const OrientedRect& a, const OrientedRect& b);
/// The point of `box` nearest to `p`.
Vector3 ClosestPoint(const OrientedBox& box, Vector3 p);
Vector2 ClosestPoint(const OrientedRect& rect, Vector2 p);
} // namespace Overlap

} // namespace Engine
