/*
 * Places a sprite's unit quad in the world from its size, pivot and flips, and supplies the
 * material that new sprite renderers share.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

Material* SpriteRenderer::DefaultMaterial()
{
    static std::unique_ptr<Material> material;
    // The static initialiser registers the reset once. After a reset the next call builds a new
    // material.
    static const bool registered = (Runtime::RegisterReset([] { material.reset(); }), true);
    (void)registered;
    if (!material) {
        material = std::make_unique<Material>("Sprites/Default");
        material->SetName("Sprites-Default");
    }
    return material.get();
}

Matrix4x4 SpriteRenderer::quadToWorld() const
{
    const Sprite* s = sprite();
    const Vector2 size = s ? s->size() : Vector2(0);
    const Vector2 pivot = s ? s->pivot() : Vector2(0.5f);
    // The unit quad spans -0.5..0.5: move it so the pivot sits at the origin, then size it.
    Matrix4x4 local = glm::scale(Matrix4x4(1), Vector3(m_flipX ? -1.0f : 1.0f, m_flipY ? -1.0f : 1.0f, 1.0f));
    local = glm::scale(local, Vector3(size, 1));
    // The matrices apply to a point in reverse order: pivot shift, size, then flip. With pivot x 0
    // and width 2 the quad spans 0 to 2, and flipX turns that into 0 to -2, so flips mirror around
    // the pivot.
    local = glm::translate(local, Vector3(0.5f - pivot.x, 0.5f - pivot.y, 0));
    return transform()->localToWorldMatrix() * local;
}

// Without a sprite the size is zero, so the box shrinks to the object's position.
Bounds SpriteRenderer::bounds() const { return TransformBounds(Bounds(Vector3(0), Vector3(1, 1, 0)), quadToWorld()); }

} // namespace Engine
