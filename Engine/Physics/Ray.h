#pragma once
// A half-line: an origin and a unit direction.

#include "Engine/Core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    /// `direction` is normalised here (a zero direction stays zero).
    Ray(Vector3 rayOrigin, Vector3 rayDirection)
        : origin(rayOrigin), direction(glm::length(rayDirection) > 0 ? glm::normalize(rayDirection) : rayDirection)
    {}
    /// The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
