#pragma once
// Fonts by name from the system's DejaVu folder, opened once per size through SDL2_ttf. Text fitted
// to its box or drawn at a changing scale asks for ever new pixel sizes, so only the most recently
// used sizes stay open.
// "Arial", "LiberationSans" and an empty name mean DejaVu Sans; other names are file names in
// that folder without ".ttf" ("DejaVuSerif"); style adds "-Bold", "-Oblique" or "-BoldOblique".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace Engine {

class Texture2D;

class Font {
public:
    /// The open font, or none (logged once per name) when the file cannot be read. It stays valid
    /// until `kMaxOpenFonts` other sizes have been asked for: use it before asking for another.
    static _TTF_Font* Get(const std::string& name, int32_t pixelSize, bool bold, bool italic);
    /// Fonts (file and size) kept open at most; each holds about 180 KB of faces and shaping tables.
    static constexpr size_t kMaxOpenFonts = 16;
    /// Fonts open now.
    static size_t OpenCount();
    /// The file a font name resolves to.
    static std::string PathFor(const std::string& name, bool bold, bool italic);
    /// The folder searched (overridable for other systems through COLOURTOY_FONT_DIR).
    static std::string Folder();

    /// Width in pixels of a UTF-8 text in `font`.
    static int32_t TextWidth(_TTF_Font* font, const std::string& text);
    /// Distance between baselines in pixels.
    static int32_t LineSkip(_TTF_Font* font);
    /// `text` broken into lines: at line breaks, and at spaces where a line would grow wider
    /// than `maxWidth` (no limit when it is 0 or less). A word wider than the limit keeps its line.
    static std::vector<std::string> WrapLines(_TTF_Font* font, const std::string& text, float maxWidth);
    /// One line of white text on a clear background, as a texture named `name`; none when
    /// there is no font or nothing to draw.
    static std::unique_ptr<Texture2D> RenderLabel(const std::string& text, int32_t pixelSize, const std::string& name);
};

} // namespace Engine
