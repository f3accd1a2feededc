#pragma once
// Draws a copy of the graphic behind it, moved by `effectDistance` pixels, in `effectColor`.

#include "Engine/UI/BaseMeshEffect.h"

namespace Engine {

class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return m_effectColor; }
    void SetEffectColor(Color c)
    {
        m_effectColor = c;
        m_stamp = Graphic::NewQuadsStamp();
    }
    Vector2 effectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 d)
    {
        m_effectDistance = d;
        m_stamp = Graphic::NewQuadsStamp();
    }
    /// Multiply the copy's alpha by the graphic's own.
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool v)
    {
        m_useGraphicAlpha = v;
        m_stamp = Graphic::NewQuadsStamp();
    }

    void ModifyQuads(std::vector<UIQuad>& quads) const override;
    uint64_t quadsStamp() const override { return m_stamp; }
    static void RegisterType(TypeRegistry& registry);

protected:
    /// Copies of `source` moved by `offset`, appended to `out`.
    void AppendCopies(const std::vector<UIQuad>& source, Vector2 offset, std::vector<UIQuad>& out) const;

    Color m_effectColor{0, 0, 0, 0.5f};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
    uint64_t m_stamp = Graphic::NewQuadsStamp();
};

} // namespace Engine
