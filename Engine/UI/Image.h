#pragma once
// A picture (a sprite, or plain colour without one) stretched over the element's rectangle.
// Sliced images keep the sprite's border edges at their own size (one sprite pixel per canvas
// unit at 100 pixels per unit) and stretch only the middle, so rounded corners stay round.
// Filled images show only part of it: a horizontal or vertical share from the fill origin, or
// a radial sweep (90, 180 or 360 degrees) drawn as horizontal runs of a fine grid.

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    /// Fill origins by method: horizontal Left 0, Right 1; vertical Bottom 0, Top 1; radial 90
    /// BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 and 360 Bottom 0, Left 1,
    /// Top 2, Right 3.

    Ref<Sprite> sprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite)
    {
        m_sprite = sprite;
        QuadsChanged();
    }
    /// Tiled images, and sliced ones whose sprite has no border, are drawn stretched like
    /// simple ones.
    Type type() const { return m_type; }
    void SetType(Type t)
    {
        m_type = t;
        QuadsChanged();
    }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m)
    {
        m_fillMethod = m;
        QuadsChanged();
    }
    /// Share shown, 0..1 (clamped).
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount)
    {
        m_fillAmount = Mathf::Clamp01(amount);
        QuadsChanged();
    }
    int32_t fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int32_t origin)
    {
        m_fillOrigin = origin;
        QuadsChanged();
    }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool v)
    {
        m_fillClockwise = v;
        QuadsChanged();
    }
    /// Whether a sliced image draws its middle (off: a frame only).
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool v)
    {
        m_fillCenter = v;
        QuadsChanged();
    }

    /// Whether the point (0..1 across the rectangle) is inside the filled part.
    bool IsFilledAt(Vector2 normalised) const;

    static void RegisterType(TypeRegistry& registry);

protected:
    void PopulateQuads(std::vector<UIQuad>& out) const override;
    bool quadsFollowChanges() const override { return true; }
    Source source() const override;

private:
    UIQuad SubQuad(Rect local, Vector2 from, Vector2 to) const;
    /// `part` of the rectangle showing the sprite from `uvFrom` to `uvTo` (fractions of it).
    UIQuad SpriteQuad(Rect part, Vector2 uvFrom, Vector2 uvTo) const;
    void PopulateSliced(Rect local, std::vector<UIQuad>& out) const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1;
    int32_t m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
};

} // namespace Engine
