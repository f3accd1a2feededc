/*
 * Static geometry helpers that keep no state. The plane methods all end in GetPositionOnPlane, and
 * the Euler rotation ends in the quaternion one, so a change to either core method reaches its
 * overloads.
 */
#include "Brantel/Display/Placement/PositionHelper.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"

namespace Brantel::Display::Placement {

Engine::Vector3 PositionHelper::GetPositionOnPlane(Engine::Vector3 position, const Engine::Plane& plane)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return {0, 0, 0};
    const Engine::Ray ray = camera->ScreenPointToRay(position);
    float distance = 0;
    // Raycast fills in distance on a hit, and only then is it used to find the point along the
    // ray.
    if (!plane.Raycast(ray, distance))
        return {0, 0, 0};
    return ray.GetPoint(distance);
}

Engine::Vector3 PositionHelper::GetPositionOnXzPlane(Engine::Vector3 position)
{
    return GetPositionOnPlane(position, XzPlane());
}

Engine::Vector3 PositionHelper::GetPositionOnXzPlane(Engine::Vector3 position, float y)
{
    return GetPositionOnPlane(position, Engine::Plane(Engine::Vector3(0, 1, 0), Engine::Vector3(0, y, 0)));
}

Engine::Vector3 PositionHelper::RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                       Engine::Vector3 angles)
{
    return RotatePointAroundPivot(point, pivot, Engine::EulerToQuaternion(angles));
}

Engine::Vector3 PositionHelper::RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                       Engine::Quaternion rotation)
{
    // The pivot is moved to the origin, the point turned there, and the pivot added back. Point
    // (2, 0, 0) about pivot (1, 0, 0) by 180 degrees around y: the difference (1, 0, 0) becomes
    // (-1, 0, 0), and the result is (0, 0, 0).
    return rotation * (point - pivot) + pivot;
}

Engine::Bounds PositionHelper::GetBoundsFromColliders(const Engine::GameObject& gameObject)
{
    Engine::Bounds bounds;
    for (const Engine::Collider* collider : gameObject.GetComponentsInChildren<Engine::Collider>()) {
        const Engine::Bounds shape = collider->bounds();
        // The first shape replaces the starting box; growing that box instead would pull the
        // origin into the result.
        if (bounds.extents == Engine::Vector3(0, 0, 0))
            bounds = shape;
        else {
            // The boxes are axis-aligned, so taking in two opposite corners takes in the whole
            // shape.
            bounds.Encapsulate(shape.min());
            bounds.Encapsulate(shape.max());
        }
    }
    return bounds;
}

} // namespace Brantel::Display::Placement
