#pragma once
// A 3D shape on a game object. Shapes take part in contacts and ray casts only while enabled
// and on an active object.

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/Bounds.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

class TypeRegistry;

class Rigidbody;

class Collider : public Behaviour {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Collider();
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }
    /// World-space box around the shape.
    virtual Bounds bounds() const = 0;
    /// The body on this object or the nearest ancestor, or none.
    Rigidbody* attachedRigidbody() const;
    /// Nearest hit of `ray` within `maxDistance`, ignoring whether the shape is enabled.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    /// The exact form, so contact detection picks its overlap test without a cast per shape.
    enum class Form : uint8_t { Sphere, Box, Other };
    virtual Form form() const { return Form::Other; }

    void OnDestroy() override;

private:
    bool m_isTrigger = false;
};

} // namespace Engine
