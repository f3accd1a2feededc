#pragma once
// A sphere shape: `center` in local space; the radius scales with the largest axis of the
// object's world scale, its rotation and its parents' included.

#include "Engine/Physics/Collider.h"

namespace Engine {

class TypeRegistry;

class SphereCollider : public Collider {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    float radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = std::fabs(r); }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 worldCenter() const;
    float worldRadius() const;

private:
    Vector3 m_center{0, 0, 0};
    float m_radius = 0.5f;
};

} // namespace Engine
