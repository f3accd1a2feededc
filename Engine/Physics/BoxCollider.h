#pragma once
// A box shape: `center` and `size` in the object's local space (scaled and turned with it).

#include "Engine/Physics/Collider.h"

namespace Engine {

class TypeRegistry;

/// A turned box in world space.
struct OrientedBox {
    Vector3 center;
    Vector3 axes[3];
    Vector3 halfSize;
};

class BoxCollider : public Collider {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    Vector3 size() const { return m_size; }
    void SetSize(Vector3 s) { m_size = glm::abs(s); }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Form form() const override { return Form::Box; }
    OrientedBox worldBox() const;

private:
    Vector3 m_center{0, 0, 0};
    Vector3 m_size{1, 1, 1};
};

} // namespace Engine
