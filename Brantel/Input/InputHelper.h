#pragma once
// The pointer's screen position projected onto world planes through the main camera.

#include "Engine/Core/Math.h"
#include "Engine/Physics/Plane.h"

namespace Brantel::Input {

class InputHelper {
public:
    /// On the horizontal plane at height y; (0, 0, 0) when the ray misses it.
    static Engine::Vector3 GetMousePositionOnXzPlane(float y = 0);
    static Engine::Vector3 GetMousePositionOnPlane(const Engine::Plane& plane);
};

} // namespace Brantel::Input
