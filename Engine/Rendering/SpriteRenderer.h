#pragma once
// Draws a sprite in the object's x-y plane, tinted by `color`, after the solid meshes, in
// sorting layer and order (then back to front).

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    /// Uses the engine's shared "Sprites-Default" material until another is set.
    SpriteRenderer();

    Sprite* sprite() const { return m_sprite.get(); }
    void SetSprite(Sprite* sprite) { m_sprite = Ref<Sprite>(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    /// Object space to world for the sprite's unit quad (size, pivot and flips applied).
    Matrix4x4 quadToWorld() const;
    Bounds bounds() const override;

    /// The engine's shared sprite material (one per runtime).
    static Material* DefaultMaterial();

private:
    Ref<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false, m_flipY = false;
};

/// World box of a local box under `m`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

} // namespace Engine
