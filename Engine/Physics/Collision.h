#pragma once
// A solid contact as the receiving object sees it: everything named here is the other side's.

#include "Engine/Core/Math.h"

namespace Engine {

class Collider;
class Collider2D;
class GameObject;
class Rigidbody;
class Rigidbody2D;
class Transform;

struct Collision {
    /// The other shape.
    Collider* collider = nullptr;
    /// The other shape's body, or none.
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// Velocity of the other body relative to this one.
    Vector3 relativeVelocity{0, 0, 0};
};

struct Collision2D {
    /// The other shape.
    Collider2D* collider = nullptr;
    /// This object's own shape in the contact.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector2 relativeVelocity{0, 0};
};

} // namespace Engine
