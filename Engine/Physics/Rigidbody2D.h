#pragma once
// A 2D body in the x-y plane; see Rigidbody for what each body type does.

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type) { m_bodyType = type; }
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    /// Multiplies the world's 2D gravity for this body.
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float s) { m_gravityScale = s; }
    float mass() const { return m_mass; }
    void SetMass(float m) { m_mass = m > 0 ? m : m_mass; }
    /// Adds velocity: force × step / mass (dynamic bodies only).
    void AddForce(Vector2 force);
    /// A body that is not simulated moves not and touches nothing.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool s) { m_simulated = s; }

    void Integrate(float step, Vector2 gravity);

private:
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    Vector2 m_velocity{0, 0};
    float m_gravityScale = 1;
    float m_mass = 1;
    bool m_simulated = true;
};

} // namespace Engine
