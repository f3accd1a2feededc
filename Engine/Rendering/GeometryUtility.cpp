/*
 * Frustum culling: a box is rejected once it lies wholly behind one of the camera's six
 * inward-facing planes. The test errs towards visible, since a box near a frustum corner can be
 * outside without being behind any single plane.
 */
#include "Engine/Rendering/GeometryUtility.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera)
{
    // Rows of the combined matrix give the planes (clip-space -w <= x, y, z <= w).
    const Matrix4x4 m = glm::transpose(camera.projectionMatrix() * camera.worldToCameraMatrix());
    const Vector4 rows[4] = {m[0], m[1], m[2], m[3]};
    // The order is left, right, bottom, top, near, far. For example, -w <= x becomes row 3 + row 0
    // >= 0 for points inside.
    const Vector4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n(raw[i]);
        const float len = glm::length(n);
        planes[i].normal = len > 0 ? n / len : Vector3(0, 1, 0);
        planes[i].distance = len > 0 ? raw[i].w / len : 0;
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds)
{
    for (const Plane& p : planes) {
        // The box corner furthest along the plane's normal.
        const Vector3 far = bounds.center + glm::sign(p.normal) * bounds.extents;
        // If even this corner is behind the plane, the whole box is.
        if (p.GetDistanceToPoint(far) < 0)
            return false;
    }
    return true;
}

bool GeometryUtility::IsVisibleFrom(const Renderer& renderer, const Camera& camera)
{
    return TestPlanesAABB(CalculateFrustumPlanes(camera), renderer.bounds());
}

} // namespace Engine
