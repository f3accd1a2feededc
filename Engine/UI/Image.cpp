/*
 * Turns an image's rectangle, sprite and fill settings into textured quads. PopulateQuads picks
 * the way: nine parts for a sliced sprite with borders, one cut quad for a straight fill, runs of
 * small cells for a radial fill, and a single quad otherwise. These all end in SpriteQuad, which
 * pairs a part of the rectangle with a part of the sprite. IsFilledAt holds the radial geometry
 * and answers for one point, in fractions of the rectangle from its lower left corner. source()
 * reports the sprite's state so that Graphic can tell when a rebuild is needed.
 */
#include "Engine/UI/Image.h"

#include "Engine/Reflection/TypeRegistry.h"

#include <cmath>

namespace Engine {

namespace {

// Cells per side for radial fills. A higher number smooths the stepped edge, but the point tests
// grow with its square.
constexpr int32_t kRadialGrid = 32;

/// Angle from `start` to `to`, 0..2pi, turning clockwise or counter-clockwise.
float SweepAngle(Vector2 start, Vector2 to, bool clockwise)
{
    // Cross and dot product give the signed angle without normalising either vector. From (0, 1)
    // to (1, 0) the cross is -1 and the dot 0, so atan2 gives -pi/2, which clockwise becomes a
    // quarter turn.
    const float cross = start.x * to.y - start.y * to.x;
    const float dot = start.x * to.x + start.y * to.y;
    float a = std::atan2(cross, dot); // counter-clockwise positive
    if (clockwise)
        a = -a;
    // A point just behind the start direction becomes almost a full turn, so it is filled last and
    // not first.
    if (a < 0)
        a += 2 * Mathf::PI;
    return a;
}

} // namespace

bool Image::IsFilledAt(Vector2 p) const
{
    if (m_type != Type::Filled)
        return true;
    const float amount = m_fillAmount;
    switch (m_fillMethod) {
    case FillMethod::Horizontal:
        // Origin 1 fills from the right and any other value from the left: an amount of 0.25
        // covers x from 0.75 up, or x up to 0.25.
        return m_fillOrigin == 1 ? p.x >= 1 - amount : p.x <= amount;
    case FillMethod::Vertical:
        return m_fillOrigin == 1 ? p.y >= 1 - amount : p.y <= amount;
    case FillMethod::Radial90: {
        // The three tables share one index: the corner swept around, then the edge the sweep
        // starts from in each direction. Corner 0 is the lower left, starting upwards when
        // clockwise and to the right otherwise.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const Vector2 cw[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        static const Vector2 ccw[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        // Wraps any origin into 0..3, negative ones included: -1 becomes 3. A plain remainder
        // would stay negative and index outside the tables.
        const int32_t o = ((m_fillOrigin % 4) + 4) % 4;
        const Vector2 d = p - corners[o];
        // The angle is taken in fractions of the rectangle, so half a fill ends on the diagonal
        // whatever the proportions. The small margin keeps points exactly on the edge filled
        // despite rounding.
        return SweepAngle(m_fillClockwise ? cw[o] : ccw[o], d, m_fillClockwise) <= amount * Mathf::PI * 0.5f + 1e-6f;
    }
    case FillMethod::Radial180: {
        // Here the sweep turns around the middle of a side (bottom, left, top, right) and covers
        // half a turn, starting along that side.
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const Vector2 cw[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        static const Vector2 ccw[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        const int32_t o = ((m_fillOrigin % 4) + 4) % 4;
        const Vector2 d = p - centres[o];
        return SweepAngle(m_fillClockwise ? cw[o] : ccw[o], d, m_fillClockwise) <= amount * Mathf::PI + 1e-6f;
    }
    case FillMethod::Radial360: {
        // One start direction serves both ways round, as a full turn about the centre begins on
        // the same line either way.
        static const Vector2 starts[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        const int32_t o = ((m_fillOrigin % 4) + 4) % 4;
        const Vector2 d = p - Vector2(0.5f, 0.5f);
        return SweepAngle(starts[o], d, m_fillClockwise) <= amount * 2 * Mathf::PI + 1e-6f;
    }
    }
    return true;
}

UIQuad Image::SpriteQuad(Rect part, Vector2 uvFrom, Vector2 uvTo) const
{
    UIQuad q = QuadFor(part);
    if (const Sprite* s = m_sprite.get()) {
        // x and y are where the sprite starts in its texture, z and w its extent. With x 0.5 and z
        // 0.25, the part from 0.5 to 1 gets offset 0.625 and scale 0.125. Without a sprite the
        // quad keeps no texture and is plain colour.
        const Vector4 uv = s->uvRect();
        q.texture = s->texture();
        q.uvOffset = Vector2(uv.x + uvFrom.x * uv.z, uv.y + uvFrom.y * uv.w);
        q.uvScale = Vector2((uvTo.x - uvFrom.x) * uv.z, (uvTo.y - uvFrom.y) * uv.w);
    }
    return q;
}

UIQuad Image::SubQuad(Rect local, Vector2 from, Vector2 to) const
{
    // The same fractions cut the rectangle and the sprite, so a partial fill reveals part of the
    // picture instead of squeezing it.
    const Rect part{local.x + from.x * local.width, local.y + from.y * local.height, (to.x - from.x) * local.width,
                    (to.y - from.y) * local.height};
    return SpriteQuad(part, from, to);
}

void Image::PopulateSliced(Rect local, std::vector<UIQuad>& out) const
{
    // Needs a sprite; PopulateQuads checks for one before calling.
    const Sprite& sprite = *m_sprite;
    const Vector4 border = sprite.border();
    const Rect pixels = sprite.rect();
    // Edge sizes on the canvas; a rectangle too small for both edges shrinks them alike.
    Vector4 edge = border * (100.0f / sprite.pixelsPerUnit());
    const float sides[2] = {std::abs(local.width), std::abs(local.height)};
    for (int axis = 0; axis < 2; ++axis) {
        // Borders are ordered left, bottom, right, top, so axis and axis + 2 are opposite edges.
        // Edges of 30 and 10 in a width of 20 are halved to 15 and 5 and meet without overlapping.
        const float both = edge[axis] + edge[axis + 2];
        if (both > sides[axis]) {
            edge[axis] *= sides[axis] / both;
            edge[axis + 2] *= sides[axis] / both;
        }
    }
    const float xs[4] = {local.x, local.x + edge.x, local.x + local.width - edge.z, local.x + local.width};
    const float ys[4] = {local.y, local.y + edge.y, local.y + local.height - edge.w, local.y + local.height};
    // Cuts in fractions of the sprite, taken from the unshrunk border: 16 pixels on both sides of
    // a 64 pixel sprite give 0, 0.25, 0.75 and 1. Corners keep their whole picture even where the
    // edges were shrunk.
    const float us[4] = {0, border.x / pixels.width, 1 - border.z / pixels.width, 1};
    const float vs[4] = {0, border.y / pixels.height, 1 - border.w / pixels.height, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !m_fillCenter)
                continue;
            const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // A missing border or a middle squeezed to nothing yields no quad.
            if (part.width <= 0 || part.height <= 0)
                continue;
            out.push_back(SpriteQuad(part, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}));
        }
}

void Image::PopulateQuads(std::vector<UIQuad>& out) const
{
    // BuildQuadsInto returns early when there is no RectTransform, so the pointer is not null when
    // called from there.
    const Rect local = rectTransform()->rect();
    // A sliced image without borders has nothing to hold fixed and is drawn below as one stretched
    // quad.
    if (m_type == Type::Sliced && m_sprite && m_sprite->border() != Vector4(0)) {
        PopulateSliced(local, out);
        return;
    }
    if (m_type != Type::Filled) {
        out.push_back(SubQuad(local, {0, 0}, {1, 1}));
        return;
    }
    if (m_fillAmount <= 0)
        return;
    switch (m_fillMethod) {
    case FillMethod::Horizontal:
        out.push_back(m_fillOrigin == 1 ? SubQuad(local, {1 - m_fillAmount, 0}, {1, 1})
                                        : SubQuad(local, {0, 0}, {m_fillAmount, 1}));
        return;
    case FillMethod::Vertical:
        out.push_back(m_fillOrigin == 1 ? SubQuad(local, {0, 1 - m_fillAmount}, {1, 1})
                                        : SubQuad(local, {0, 0}, {1, m_fillAmount}));
        return;
    default:
        break;
    }
    // A complete radial fill needs no cells, and one quad replaces the 32 rows.
    if (m_fillAmount >= 1) {
        out.push_back(SubQuad(local, {0, 0}, {1, 1}));
        return;
    }
    const float cell = 1.0f / kRadialGrid;
    for (int32_t row = 0; row < kRadialGrid; ++row) {
        int32_t runStart = -1;
        // Joins neighbouring filled cells of a row into one quad, testing each cell at its centre.
        // The extra step at col 32 counts as empty and closes a run that reaches the right edge.
        // Cells 4 to 9 filled give one quad from 4/32 to 10/32.
        for (int32_t col = 0; col <= kRadialGrid; ++col) {
            const bool filled = col < kRadialGrid && IsFilledAt({(static_cast<float>(col) + 0.5f) * cell,
                                                                 (static_cast<float>(row) + 0.5f) * cell});
            if (filled && runStart < 0)
                runStart = col;
            if (!filled && runStart >= 0) {
                out.push_back(SubQuad(local, {static_cast<float>(runStart) * cell, static_cast<float>(row) * cell},
                                      {static_cast<float>(col) * cell, static_cast<float>(row + 1) * cell}));
                runStart = -1;
            }
        }
    }
}

Graphic::Source Image::source() const
{
    // Without a sprite all values stay zero, so gaining or losing one shows up as a difference.
    // Size and border are copied by value, which catches changes made to the same sprite or
    // texture object.
    Source s;
    if (const Sprite* sprite = m_sprite.get()) {
        s.object = sprite->GetInstanceID();
        s.border = sprite->border();
        if (const Texture2D* t = sprite->texture()) {
            s.texture = t->GetInstanceID();
            s.width = t->width();
            s.height = t->height();
        }
    }
    return s;
}

void Image::RegisterType(TypeRegistry& registry)
{
    registry.Enum<Type>(
        "Engine.UI.Image.Type",
        {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}});
    registry.Enum<FillMethod>("Engine.UI.Image.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                             {"Vertical", FillMethod::Vertical},
                                                             {"Radial90", FillMethod::Radial90},
                                                             {"Radial180", FillMethod::Radial180},
                                                             {"Radial360", FillMethod::Radial360}});
    // Fields go through the setters, so values set by reflection take the same path as those set
    // in code.
    registry.Class<Image, Graphic>("Engine.UI.Image")
        .Field("sprite", &Image::sprite, &Image::SetSprite)
        .Field("type", &Image::type, &Image::SetType)
        .Field("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Field("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Field("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Field("fillCenter", &Image::fillCenter, &Image::SetFillCenter);
}

} // namespace Engine
