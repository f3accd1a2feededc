#pragma once
// Screen-to-plane projection through the main camera, rotation about a pivot, and the bounds of
// an object's 3D shapes.

#include "Engine/Core/Math.h"
#include "Engine/Physics/Bounds.h"
#include "Engine/Physics/Plane.h"

namespace Engine {
class GameObject;
}

namespace Brantel::Display::Placement {

class PositionHelper {
public:
    /// The horizontal plane through the origin, facing up.
    static Engine::Plane XzPlane() { return {Engine::Vector3(0, 1, 0), Engine::Vector3(0, 0, 0)}; }
    /// The plane through the origin facing along the forward axis.
    static Engine::Plane XyPlane() { return {Engine::Vector3(0, 0, 1), Engine::Vector3(0, 0, 0)}; }

    /// Where the main camera's ray through screen point `position` (pixels; z passed on to the
    /// ray) meets `plane`; (0, 0, 0) when it misses or there is no main camera.
    static Engine::Vector3 GetPositionOnPlane(Engine::Vector3 position, const Engine::Plane& plane);
    static Engine::Vector3 GetPositionOnXzPlane(Engine::Vector3 position);
    /// On the horizontal plane at height y.
    static Engine::Vector3 GetPositionOnXzPlane(Engine::Vector3 position, float y);

    /// Rotates `point` about `pivot` by Euler angles in degrees.
    static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 angles);
    static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                  Engine::Quaternion rotation);

    /// The box around the 3D shapes of the object and its descendants, in order; centre and
    /// extents 0 when it has none.
    static Engine::Bounds GetBoundsFromColliders(const Engine::GameObject& gameObject);
};

} // namespace Brantel::Display::Placement
