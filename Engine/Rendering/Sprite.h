#pragma once
// A rectangle of a texture drawn as a flat picture: `rect` in texture pixels, `pivot` as a
// fraction of the rectangle (0.5, 0.5 is the centre), `pixelsPerUnit` pixels per world unit.

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Rendering/Texture2D.h"

#include <memory>

namespace Engine {

class TypeRegistry;

class Sprite : public Object {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    /// A sprite over `rect` of `texture` (the whole texture when `rect` is empty).
    static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return m_texture.get(); }
    Rect rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Size in world units.
    Vector2 size() const { return Vector2(m_rect.width, m_rect.height) / m_pixelsPerUnit; }
    /// Texture coordinates of the rectangle: minimum corner and size (0..1).
    Vector4 uvRect() const;

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100;
};

} // namespace Engine
