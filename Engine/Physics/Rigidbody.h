#pragma once
// A 3D body: moves its object each fixed step (dynamic: under gravity and its velocity;
// kinematic: by its velocity only; static: not at all). Contacts need a body on at least one
// side; solid contacts need a dynamic one.

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

enum class RigidbodyType : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    RigidbodyType bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType type) { m_bodyType = type; }
    bool isKinematic() const { return m_bodyType == RigidbodyType::Kinematic; }
    void SetIsKinematic(bool kinematic) { m_bodyType = kinematic ? RigidbodyType::Kinematic : RigidbodyType::Dynamic; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    Vector3 velocity() const { return m_velocity; }
    void SetVelocity(Vector3 v) { m_velocity = v; }
    float mass() const { return m_mass; }
    void SetMass(float m) { m_mass = m > 0 ? m : m_mass; }
    /// Adds velocity: force × step / mass (dynamic bodies only).
    void AddForce(Vector3 force);

    /// One fixed step of motion.
    void Integrate(float step, Vector3 gravity);

private:
    RigidbodyType m_bodyType = RigidbodyType::Dynamic;
    bool m_useGravity = true;
    Vector3 m_velocity{0, 0, 0};
    float m_mass = 1;
};

} // namespace Engine
