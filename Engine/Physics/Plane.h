#pragma once
// An infinite plane: points p with dot(normal, p) + distance == 0.

#include "Engine/Physics/Ray.h"

namespace Engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    /// The plane through `point` facing `inNormal` (normalised here).
    Plane(Vector3 inNormal, Vector3 point) : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}
    Plane(Vector3 inNormal, float d) : normal(glm::normalize(inNormal)), distance(d) {}

    /// Signed distance of `point` from the plane (positive on the normal's side).
    float GetDistanceToPoint(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// True when the ray hits the plane in front of its origin; `enter` gets the distance along
    /// the ray (0 for a parallel ray, negative when the plane is behind).
    bool Raycast(const Ray& ray, float& enter) const
    {
        const float denom = glm::dot(normal, ray.direction);
        const float num = -GetDistanceToPoint(ray.origin);
        if (std::fabs(denom) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

} // namespace Engine
