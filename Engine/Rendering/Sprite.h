#pragma once
// A rectangle of a texture drawn as a flat picture: `rect` in texture pixels, `pivot` as a
// fraction of the rectangle (0.5, 0.5 is the centre), `pixelsPerUnit` pixels per world unit.
// `border` marks the edges (left, bottom, right, top, in pixels) that sliced pictures keep at
// their size while the middle stretches; a picture file's import settings give it.

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Rendering/Texture2D.h"

#include <memory>
#include <string>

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
    /// Left, bottom, right and top edge widths in pixels; none by default.
    Vector4 border() const { return m_border; }
    /// Edges are kept inside the rectangle: negative widths count as none, and opposite edges
    /// that would overlap are shrunk to meet.
    void SetBorder(Vector4 border);

    /// Reads a picture's import settings ("<file>.meta", JSON: {"spriteBorder": [l, b, r, t]})
    /// into the sprite. A missing file is no error; a bad one is logged by name and place and
    /// leaves the sprite as it was.
    void ApplyImportSettings(const std::string& metaFile, const std::string& resourcePath);

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100;
    Vector4 m_border{0};
};

} // namespace Engine
