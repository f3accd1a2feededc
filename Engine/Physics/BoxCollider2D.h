#pragma once
// A rectangle shape of `size` around `offset`, scaled and turned with the object.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class TypeRegistry;

class BoxCollider2D : public Collider2D {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 s) { m_size = glm::abs(s); }

    Bounds bounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    Form form() const override { return Form::Box; }
    /// Half of the scaled size.
    Vector2 worldHalfSize() const;

private:
    Vector2 m_size{1, 1};
};

} // namespace Engine
