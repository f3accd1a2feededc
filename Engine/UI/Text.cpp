/*
 * Lays out text, draws it into a white texture and emits one quad showing it. PopulateQuads
 * compares the current inputs with those last drawn; on a difference it asks the shared
 * TextRasterCache for a picture under a key made from them, and ChooseLayout and Rasterise supply
 * a new one. Layouts are measured with the font at device pixel size and divided back to local
 * units, so wrapping and drawing agree at any scale. The size and line queries run the same layout
 * code but do not use the cached picture.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

Text::Text() = default;
Text::~Text() = default;

// Only the horizontal scale counts. A missing transform, or a zero or negative scale, gives 1,
// which keeps the divisions by scale in LayoutAt valid.
float Text::PixelScale() const
{
    const float s = transform() ? transform()->lossyScale().x : 1;
    return s > 0 ? s : 1;
}

Text::Layout Text::LayoutAt(int32_t size, Rect area) const
{
    Layout layout;
    layout.size = size;
    const float scale = PixelScale();
    TTF_Font* font = Font::Get(m_font, static_cast<int32_t>(std::lround(static_cast<float>(size) * scale)),
                               m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic,
                               m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic);
    if (!font)
        return layout;
    // The limit is in pixels, like the font's own measurements. Overflow mode passes 0 instead of
    // a width; preferredWidth gets the same by handing in an empty area.
    const float maxWidth = m_horizontalOverflow == HorizontalWrapMode::Wrap ? area.width * scale : 0;
    layout.lines = Font::WrapLines(font, m_text, maxWidth);
    for (const std::string& line : layout.lines)
        layout.widest = std::max(layout.widest, static_cast<float>(Font::TextWidth(font, line)) / scale);
    const float skip = static_cast<float>(Font::LineSkip(font)) / scale;
    const auto n = static_cast<float>(layout.lines.size());
    // Line spacing applies between lines, not to the first: three lines with a skip of 20 and a
    // spacing of 1.5 take 20 * (1 + 2 * 1.5) = 80.
    layout.height = n > 0 ? skip * (1 + (n - 1) * m_lineSpacing) : 0;
    return layout;
}

Text::Layout Text::ChooseLayout(Rect area) const
{
    if (!m_bestFit)
        return LayoutAt(m_fontSize, area);
    // Keeps 1 <= lo <= hi whatever the settings. If the minimum is 40 and the maximum 10, both
    // ends become 10.
    const int32_t lo = std::max(1, std::min(m_minSize, m_maxSize));
    const int32_t hi = std::max(lo, m_maxSize);
    // The small allowance absorbs rounding from dividing pixel sizes by the scale.
    auto fits = [&](const Layout& l) { return l.height <= area.height + 0.01f && l.widest <= area.width + 0.01f; };
    // Larger sizes never fit where a smaller one does not, so the largest fitting size is found by halving.
    Layout best = LayoutAt(lo, area);
    // When even the smallest size is too big, it is used anyway, and Rasterise cuts off what lies
    // outside the area.
    if (!fits(best))
        return best;
    int32_t a = lo, b = hi;
    // `best` is the layout for size `a` throughout, so it is the answer when the ends meet. From
    // 10..40 the sizes tried are 25, then 33 if that fits, then 29 if 33 does not.
    while (a < b) {
        // Rounded up so that the range always shrinks. With a = 10 and b = 11, rounding down would
        // give 10 again and, as that fits, loop forever.
        const int32_t mid = (a + b + 1) / 2;
        Layout l = LayoutAt(mid, area);
        if (fits(l)) {
            a = mid;
            best = std::move(l);
        } else {
            b = mid - 1;
        }
    }
    return best;
}

// Unlike the test in ChooseLayout, this one also fails when there are no lines, as happens without
// a font.
bool Text::FitsAt(int32_t size) const
{
    const RectTransform* rt = rectTransform();
    const Rect area = rt ? rt->rect() : Rect{};
    const Layout l = LayoutAt(size, area);
    return !l.lines.empty() && l.height <= area.height + 0.01f && l.widest <= area.width + 0.01f;
}

// With best fit off, this is simply the set font size.
int32_t Text::fontSizeUsedForBestFit() const
{
    const RectTransform* rt = rectTransform();
    return ChooseLayout(rt ? rt->rect() : Rect{}).size;
}

// The size is chosen for the real rectangle, but the width is then measured in an empty area, so
// the text is not wrapped to the width it has now.
float Text::preferredWidth() const
{
    Layout l = LayoutAt(fontSizeUsedForBestFit(), Rect{0, 0, 0, 0});
    return l.widest;
}

// Uses the real rectangle, because the width to wrap at decides how many lines there are.
float Text::preferredHeight() const
{
    const RectTransform* rt = rectTransform();
    const Rect area = rt ? rt->rect() : Rect{};
    return ChooseLayout(area).height;
}

std::vector<std::string> Text::lines() const
{
    const RectTransform* rt = rectTransform();
    return ChooseLayout(rt ? rt->rect() : Rect{}).lines;
}

// Draws the lines into a texture the size of the area in pixels. The layout must come from the
// same scale, since the font is opened again at the size LayoutAt used and the line breaks are
// taken as given.
std::unique_ptr<Texture2D> Text::Rasterise(const Layout& layout, Rect area) const
{
    const float scale = PixelScale();
    // Rounded up so that a fractional pixel at the edge is not lost, and at least 1 so that the
    // texture is never empty.
    const int32_t w = std::max(1, static_cast<int32_t>(std::ceil(area.width * scale)));
    const int32_t h = std::max(1, static_cast<int32_t>(std::ceil(area.height * scale)));
    auto texture = std::make_unique<Texture2D>(w, h);
    // Shared by every widget showing this text, so named after the text rather than one object.
    texture->SetName("Text:" + m_text);
    texture->Fill(Color::clear());
    TTF_Font* font = Font::Get(m_font, static_cast<int32_t>(std::lround(static_cast<float>(layout.size) * scale)),
                               m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic,
                               m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic);
    if (!font)
        return texture;
    // Relies on TextAnchor being numbered row by row, three to a row: 5 gives column 2 and row 1,
    // the middle right.
    const int32_t column = static_cast<int32_t>(m_alignment) % 3;
    const int32_t row = static_cast<int32_t>(m_alignment) / 3;
    const float total = layout.height * scale;
    float top = 0; // pixels from the top of the texture
    // Text taller than the texture gives a negative top here: a height of 50 and a total of 80
    // start at -15, so the overflow is split between both ends.
    if (row == 1)
        top = (static_cast<float>(h) - total) * 0.5f;
    else if (row == 2)
        top = static_cast<float>(h) - total;
    const float skip = static_cast<float>(Font::LineSkip(font)) * m_lineSpacing;
    // A working copy. Nothing reaches the texture until the last loop writes it back.
    std::vector<uint8_t> pixels = texture->pixels();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        // An empty line has nothing to render, but its index still counts, so it leaves a gap. The
        // same holds for a line that fails to render.
        if (line.empty())
            continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered)
            continue;
        // This format puts the bytes in the order R, G, B, A on any platform, which is what makes
        // s[3] below the alpha. The conversion makes a new surface, so the rendered one is freed
        // at once.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!surface)
            continue;
        float left = 0;
        if (column == 1)
            left = (static_cast<float>(w) - static_cast<float>(surface->w)) * 0.5f;
        else if (column == 2)
            left = static_cast<float>(w - surface->w);
        const int32_t x0 = static_cast<int32_t>(std::floor(left));
        const int32_t y0 = static_cast<int32_t>(std::floor(top + static_cast<float>(i) * skip));
        const auto* src = static_cast<const uint8_t*>(surface->pixels);
        for (int32_t sy = 0; sy < surface->h; ++sy) {
            const int32_t ty = y0 + sy; // from the top
            // Glyph pixels outside the texture are skipped, here and for columns below. Without
            // these checks, a negative start or a line wider than the area would write outside
            // `pixels`.
            if (ty < 0 || ty >= h)
                continue;
            const int32_t row_ = h - 1 - ty; // textures run bottom-up
            for (int32_t sx = 0; sx < surface->w; ++sx) {
                const int32_t tx = x0 + sx;
                if (tx < 0 || tx >= w)
                    continue;
                // Rows are stepped by pitch because SDL may pad them beyond four bytes a pixel.
                const uint8_t* s = src + sy * surface->pitch + sx * 4;
                uint8_t* d = pixels.data() + (static_cast<size_t>(row_) * w + tx) * 4;
                d[0] = d[1] = d[2] = 255;
                // Keeps the stronger coverage where lines overlap, as with tight line spacing, so
                // the clear parts of a later line do not erase an earlier one.
                d[3] = std::max(d[3], s[3]);
            }
        }
        SDL_FreeSurface(surface);
    }
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * w + x) * 4;
            // Pixels without coverage keep the clear colour from Fill.
            if (p[3])
                texture->SetPixel(x, y, Color(1, 1, 1, static_cast<float>(p[3]) / 255.0f));
        }
    return texture;
}

// Numbers are compared before the strings, so most changes are found cheaply. Floats are compared
// exactly, as any difference means another key. A new input that affects the picture must be added
// here, in CurrentShape and in RasterKey, or a stale picture will be reused.
bool Text::IsDrawnShape(Rect area, float pixelScale) const
{
    if (!m_drawnShape)
        return false;
    const Shape& d = *m_drawnShape;
    return d.fontSize == m_fontSize && d.minSize == m_minSize && d.maxSize == m_maxSize && d.bestFit == m_bestFit &&
           d.fontStyle == m_fontStyle && d.alignment == m_alignment && d.horizontalOverflow == m_horizontalOverflow &&
           d.verticalOverflow == m_verticalOverflow && d.width == area.width && d.height == area.height &&
           d.lineSpacing == m_lineSpacing && d.pixelScale == pixelScale && d.font == m_font && d.text == m_text;
}

Text::Shape Text::CurrentShape(Rect area, float pixelScale) const
{
    // Filled by position, so the order must match the members of Shape.
    return Shape{m_text,        m_font,      m_fontSize,           m_minSize,          m_maxSize,  m_bestFit,
                 m_fontStyle,   m_alignment, m_horizontalOverflow, m_verticalOverflow, area.width, area.height,
                 m_lineSpacing, pixelScale};
}

// Font "A" and text "hi" end the key with "1:A|2:hi". Without the lengths, a "|" inside a font
// name or text could be taken for a separator. Floats are printed with enough digits to tell any
// two apart.
std::string Text::RasterKey(const Shape& s)
{
    // The free-form strings last and with their lengths, so no two different shapes make one key.
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}:{}|{}:{}", s.fontSize, s.bestFit, s.minSize, s.maxSize,
                       static_cast<int>(s.fontStyle), static_cast<int>(s.alignment),
                       static_cast<int>(s.horizontalOverflow), s.width, s.height, s.lineSpacing, s.pixelScale,
                       static_cast<int>(s.verticalOverflow), s.font.size(), s.font, s.text.size(), s.text);
}

void Text::PopulateQuads(std::vector<UIQuad>& out) const
{
    if (m_text.empty())
        return;
    const Rect area = rectTransform()->rect();
    if (area.width <= 0 || area.height <= 0)
        return;
    // Drawn every frame: while nothing that shapes the picture changed, the shared picture is
    // reused without building its key or measuring again (best fit measures many sizes).
    const float pixelScale = PixelScale();
    if (!IsDrawnShape(area, pixelScale)) {
        // A scale animation draws a picture per frame that no frame asks for again; kept, they
        // would push out the pictures that are.
        const bool onlyScaleChanged = m_drawnShape && IsDrawnShape(area, m_drawnShape->pixelScale);
        // The old key has to be built before m_drawnShape is overwritten on the next line.
        const std::string leftKey = onlyScaleChanged ? RasterKey(*m_drawnShape) : std::string();
        m_drawnShape = CurrentShape(area, pixelScale);
        // Our own hold must go first, or DropIfUnheld would still find the old picture in use.
        m_raster.reset();
        if (onlyScaleChanged)
            TextRasterCache::DropIfUnheld(leftKey);
        // The layout is chosen only when a picture has to be made, and is stored beside the
        // texture. With no lines, no texture is made.
        m_raster = TextRasterCache::Acquire(RasterKey(*m_drawnShape), [&] {
            TextRaster raster;
            raster.layout = ChooseLayout(area);
            if (!raster.layout.lines.empty())
                raster.texture = Rasterise(raster.layout, area);
            return raster;
        });
    }
    // Without a texture nothing is drawn, but the shape stays remembered, so later frames with the
    // same inputs do not try again.
    if (!m_raster || !m_raster->texture)
        return;
    UIQuad q = QuadFor(area);
    // The quad gets a plain pointer; m_raster is what keeps the texture held, so it must not be
    // released while the quad is in use.
    q.texture = m_raster->texture.get();
    out.push_back(q);
}

void Text::RegisterType(TypeRegistry& registry)
{
    registry.Enum<TextAnchor>("Engine.UI.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                       {"UpperCenter", TextAnchor::UpperCenter},
                                                       {"UpperRight", TextAnchor::UpperRight},
                                                       {"MiddleLeft", TextAnchor::MiddleLeft},
                                                       {"MiddleCenter", TextAnchor::MiddleCenter},
                                                       {"MiddleRight", TextAnchor::MiddleRight},
                                                       {"LowerLeft", TextAnchor::LowerLeft},
                                                       {"LowerCenter", TextAnchor::LowerCenter},
                                                       {"LowerRight", TextAnchor::LowerRight}});
    registry.Enum<FontStyle>("Engine.UI.FontStyle", {{"Normal", FontStyle::Normal},
                                                     {"Bold", FontStyle::Bold},
                                                     {"Italic", FontStyle::Italic},
                                                     {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // Each field goes through its setter, so a write by reflection takes the same path as one from
    // code.
    registry.Class<Text, Graphic>("Engine.UI.Text")
        .Field("text", &Text::text, &Text::SetText)
        .Field("font", &Text::font, &Text::SetFont)
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Field("alignment", &Text::alignment, &Text::SetAlignment)
        .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
}

} // namespace Engine
