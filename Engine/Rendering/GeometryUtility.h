#pragma once
// Visibility tests against a camera's view volume.

#include "Engine/Physics/Bounds.h"
#include "Engine/Physics/Plane.h"

#include <array>

namespace Engine {

class Camera;
class Renderer;

class GeometryUtility {
public:
    /// The six planes of the camera's view volume (left, right, bottom, top, near, far), normals
    /// pointing inwards.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    /// True when the box is at least partly inside all planes (conservative near the corners).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    /// True when the renderer's bounding box meets the camera's view volume.
    static bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);
};

} // namespace Engine
