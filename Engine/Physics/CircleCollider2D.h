#pragma once
// A circle shape around `offset`; the radius scales with the larger of the x and y scales.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class TypeRegistry;

class CircleCollider2D : public Collider2D {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    float radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = std::fabs(r); }

    Bounds bounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    Form form() const override { return Form::Circle; }
    float worldRadius() const;

private:
    float m_radius = 0.5f;
};

} // namespace Engine
