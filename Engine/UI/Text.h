#pragma once
// UTF-8 text drawn in the element's rectangle: font, size, style, colour, alignment, wrapping
// and best fit (the largest size between the minimum and the maximum at which the wrapped text
// fits the rectangle; the minimum when none does). The text is drawn into a texture shared with
// every widget drawing the same text the same way (TextRaster), looked up again only when
// something that shapes it changes.

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextRaster.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

    Text();
    ~Text() override;

    const std::string& text() const { return m_text; }
    void SetText(std::string text)
    {
        m_text = std::move(text);
        QuadsChanged();
    }
    /// A font name (see Font); DejaVu Sans by default.
    const std::string& font() const { return m_font; }
    void SetFont(std::string font)
    {
        m_font = std::move(font);
        QuadsChanged();
    }
    int32_t fontSize() const { return m_fontSize; }
    void SetFontSize(int32_t size)
    {
        m_fontSize = size > 0 ? size : m_fontSize;
        QuadsChanged();
    }
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style)
    {
        m_fontStyle = style;
        QuadsChanged();
    }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a)
    {
        m_alignment = a;
        QuadsChanged();
    }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s)
    {
        m_lineSpacing = s;
        QuadsChanged();
    }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m)
    {
        m_horizontalOverflow = m;
        QuadsChanged();
    }
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m)
    {
        m_verticalOverflow = m;
        QuadsChanged();
    }
    bool resizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool v)
    {
        m_bestFit = v;
        QuadsChanged();
    }
    int32_t resizeTextMinSize() const { return m_minSize; }
    void SetResizeTextMinSize(int32_t v)
    {
        m_minSize = v;
        QuadsChanged();
    }
    int32_t resizeTextMaxSize() const { return m_maxSize; }
    void SetResizeTextMaxSize(int32_t v)
    {
        m_maxSize = v;
        QuadsChanged();
    }

    /// The size the text is drawn at: the best fit's choice when it is on, else fontSize.
    int32_t fontSizeUsedForBestFit() const;
    /// Width and height (canvas units) the text needs at the size it is drawn at, unwrapped width
    /// for the width.
    float preferredWidth() const;
    float preferredHeight() const;
    /// Whether the wrapped text fits the rectangle at this size.
    bool FitsAt(int32_t size) const;
    /// The lines as they are drawn.
    std::vector<std::string> lines() const;

    static void RegisterType(TypeRegistry& registry);

protected:
    void PopulateQuads(std::vector<UIQuad>& out) const override;
    bool quadsFollowChanges() const override { return true; }

private:
    using Layout = TextLayout;
    // Everything that shapes the picture, as it was when it was last looked up.
    struct Shape {
        std::string text, font;
        int32_t fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        float width = 0, height = 0, lineSpacing = 0, pixelScale = 0;
    };
    bool IsDrawnShape(Rect area, float pixelScale) const;
    Shape CurrentShape(Rect area, float pixelScale) const;
    static std::string RasterKey(const Shape& shape);
    Layout LayoutAt(int32_t size, Rect area) const;
    Layout ChooseLayout(Rect area) const;
    float PixelScale() const;
    std::unique_ptr<Texture2D> Rasterise(const Layout& layout, Rect area) const;

    std::string m_text;
    std::string m_font = "DejaVuSans";
    int32_t m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    int32_t m_minSize = 10;
    int32_t m_maxSize = 40;

    mutable std::shared_ptr<const TextRaster> m_raster;
    mutable std::optional<Shape> m_drawnShape;
};

} // namespace Engine
