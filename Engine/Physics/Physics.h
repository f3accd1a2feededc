#pragma once
// Queries over the 3D and 2D shapes of the loaded scenes, and the world settings.

#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/Ray.h"

#include <limits>
#include <vector>

namespace Engine {

class Collider2D;

class Physics {
public:
    static constexpr int32_t DefaultRaycastLayers = -1;

    /// Acceleration of dynamic bodies, (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    /// The nearest enabled shape (on an active object, on a layer in `layerMask`) that `ray`
    /// hits within `maxDistance`. Triggers are hit too unless `hitTriggers` is false.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int32_t layerMask = DefaultRaycastLayers, bool hitTriggers = true);
    /// Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int32_t layerMask = DefaultRaycastLayers, bool hitTriggers = true);
};

/// Where a ray meets a 2D shape's plane inside the shape.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0, 0};
    /// Distance along the 3D ray.
    float distance = 0;
};

class Physics2D {
public:
    /// (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    /// Enabled shapes on active objects (layers in `layerMask`) containing the point, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = -1);
    /// The first of OverlapPointAll, or none.
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = -1);
    /// The nearest 2D shape a 3D ray passes through where it crosses the shape's plane (picking
    /// sprites through a camera).
    static bool GetRayIntersection(const Ray& ray, RaycastHit2D& hit,
                                   float maxDistance = std::numeric_limits<float>::infinity(), int32_t layerMask = -1);
};

} // namespace Engine
