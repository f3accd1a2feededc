#pragma once
// A 2D shape in the object's x-y plane (turned about z with the object). Takes part in 2D
// contacts and pointer picking only while enabled and on an active object.

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/Bounds.h"

namespace Engine {

class TypeRegistry;

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 o) { m_offset = o; }
    /// World box around the shape; flat in z at the object's depth.
    virtual Bounds bounds() const = 0;
    /// True when the world point (x, y) lies inside the shape.
    virtual bool OverlapPoint(Vector2 point) const = 0;
    /// The exact form, so contact detection picks its overlap test without a cast per shape.
    enum class Form : uint8_t { Circle, Box, Other };
    virtual Form form() const { return Form::Other; }
    /// The body on this object or the nearest ancestor, or none.
    Rigidbody2D* attachedRigidbody() const;

    void OnDestroy() override;

    /// World centre of the shape (x, y) and its turn about z in radians.
    Vector2 worldCenter() const;
    float worldAngle() const;

private:
    bool m_isTrigger = false;
    Vector2 m_offset{0, 0};
};

} // namespace Engine
