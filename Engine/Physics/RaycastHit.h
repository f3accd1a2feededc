#pragma once
// What a ray cast hit.

#include "Engine/Core/Math.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

} // namespace Engine
