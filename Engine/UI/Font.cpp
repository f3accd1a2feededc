/*
 * Turns a font name, style and pixel size into an open SDL_ttf font, and measures, wraps and draws
 * text with it. Get resolves the name to a path, maps that file once, opens the wanted size from
 * the mapped bytes and keeps it in a single process-wide cache that drops the least recently used
 * size. TextWidth, LineSkip and WrapLines work on a font pointer the caller already holds and
 * leave the cache alone. RenderLabel goes the whole way from text to texture.
 */
#include "Engine/UI/Font.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Texture2D.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace Engine {

namespace {

struct OpenFont {
    TTF_Font* font;
    // Value of FontCache::uses at the latest request; the entry with the smallest value is the
    // next one evicted.
    uint64_t lastUse;
};

// A font file mapped read-only: the faces opened from it read only the tables they use, straight
// from the system's cached pages, instead of a copy of the whole file.
class MappedFontFile {
public:
    // Failure is reported only through data() staying null, so the caller has to check it before
    // using the mapping.
    explicit MappedFontFile(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat info {};
        // mmap rejects a length of zero, so an empty file counts as unreadable, as do directories
        // and devices.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            // The mapping stays valid after the descriptor is closed, so no descriptor is held per
            // font.
            void* mapped = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                m_data = mapped;
                m_size = static_cast<size_t>(info.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFontFile()
    {
        if (m_data)
            ::munmap(m_data, m_size);
    }
    // A copy would unmap the same pages a second time.
    MappedFontFile(const MappedFontFile&) = delete;
    MappedFontFile& operator=(const MappedFontFile&) = delete;

    const void* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    void* m_data = nullptr;
    size_t m_size = 0;
};

struct FontCache {
    // Set on the first attempt whatever its outcome; together with `failed` it keeps a library
    // that could not start from being tried again on every request.
    bool initialised = false;
    bool failed = false;
    // Each file is mapped once: opening a size by file name re-reads the file through many small
    // reads and seeks, and fitted text opens a size for every size it tries. Declared before the
    // open fonts, which read from these mappings, so it outlives them.
    std::map<std::string, std::unique_ptr<MappedFontFile>> files;
    // Keyed by resolved path and pixel size, so two names that lead to the same file share one
    // open font.
    std::map<std::tuple<std::string, int32_t>, OpenFont> open;
    uint64_t uses = 0;
    std::set<std::string> reported;
    ~FontCache()
    {
        // The fonts go first, while the library still runs and their mapped bytes still exist;
        // `files` is destroyed only after this body ends.
        for (auto& [key, entry] : open)
            TTF_CloseFont(entry.font);
        if (initialised && !failed)
            TTF_Quit();
    }
};

FontCache& Cache()
{
    static FontCache cache;
    return cache;
}

} // namespace

std::string Font::Folder()
{
    // Read on each call; a variable set to an empty string counts as unset.
    if (const char* dir = std::getenv("COLOURTOY_FONT_DIR"); dir && *dir)
        return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

std::string Font::PathFor(const std::string& name, bool bold, bool italic)
{
    std::string base = name;
    if (base.empty() || base == "Arial" || base == "LiberationSans" || base == "Legacy Runtime")
        base = "DejaVuSans";
    // The serif faces call their slanted style Italic and the others Oblique: "DejaVuSerif" in
    // bold italic gives "DejaVuSerif-BoldItalic.ttf", while "Arial" gives
    // "DejaVuSans-BoldOblique.ttf".
    const bool serif = base.find("Serif") != std::string::npos;
    std::string suffix;
    if (bold && italic)
        suffix = serif ? "-BoldItalic" : "-BoldOblique";
    else if (bold)
        suffix = "-Bold";
    else if (italic)
        suffix = serif ? "-Italic" : "-Oblique";
    return Folder() + "/" + base + suffix + ".ttf";
}

_TTF_Font* Font::Get(const std::string& name, int32_t pixelSize, bool bold, bool italic)
{
    FontCache& cache = Cache();
    if (!cache.initialised) {
        cache.initialised = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            cache.failed = true;
            Log::Error(fmt::format("Text: the font library could not start: {}", TTF_GetError()));
        }
    }
    if (cache.failed || pixelSize <= 0)
        return nullptr;
    std::string path = PathFor(name, bold, italic);
    // A missing styled file falls back to the plain face, which is then cached under the plain
    // path. A path already mapped needs no look at the disk.
    if (!cache.files.contains(path) && !std::filesystem::exists(path))
        path = PathFor(name, false, false);
    const auto key = std::make_tuple(path, pixelSize);
    if (auto it = cache.open.find(key); it != cache.open.end()) {
        it->second.lastUse = ++cache.uses;
        return it->second.font;
    }
    auto file = cache.files.find(path);
    // Only successful mappings are stored, so an unreadable file is tried again on the next
    // request, though it is logged once.
    if (file == cache.files.end()) {
        auto mapped = std::make_unique<MappedFontFile>(path);
        if (!mapped->data()) {
            if (cache.reported.insert(path).second)
                Log::Error(
                    fmt::format("Text: font '{}' could not be opened from {}: the file cannot be read", name, path));
            return nullptr;
        }
        file = cache.files.emplace(path, std::move(mapped)).first;
    }
    // The source reads the mapped bytes in place, so the mapping must outlive every font opened
    // from it.
    SDL_RWops* source = SDL_RWFromConstMem(file->second->data(), static_cast<int>(file->second->size()));
    // The 1 hands the source to SDL_ttf, which closes it with the font or when opening fails; the
    // mapped bytes are not freed by that.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!font) {
        if (cache.reported.insert(path).second)
            Log::Error(fmt::format("Text: font '{}' could not be opened from {}: {}", name, path, TTF_GetError()));
        return nullptr;
    }
    // Evicting before inserting keeps the count at kMaxOpenFonts or below. The closed font's
    // pointer dangles for anyone still holding it; its file stays mapped, so reopening that size
    // needs no new mapping.
    if (cache.open.size() >= kMaxOpenFonts) {
        const auto oldest = std::min_element(cache.open.begin(), cache.open.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        cache.open.erase(oldest);
    }
    cache.open[key] = OpenFont{font, ++cache.uses};
    return font;
}

size_t Font::OpenCount() { return Cache().open.size(); }

int32_t Font::TextWidth(_TTF_Font* font, const std::string& text)
{
    int w = 0, h = 0;
    // TTF_SizeUTF8 returns 0 on success; no font, empty text and a failed measurement all give
    // width 0.
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

int32_t Font::LineSkip(_TTF_Font* font) { return font ? TTF_FontLineSkip(font) : 0; }

std::vector<std::string> Font::WrapLines(_TTF_Font* font, const std::string& text, float maxWidth)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The `<=` lets an empty last paragraph through: "a\n" gives "a" and "", and an empty text
    // gives one empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            // Words are added greedily. With room for about eight letters, "one two three" tries
            // "one two", keeps it, finds "one two three" too wide, stores "one two" and starts
            // again with "three". Repeated spaces inside a line survive as empty words, but those
            // at the start of a paragraph are dropped.
            while (pos <= paragraph.size()) {
                size_t space = paragraph.find(' ', pos);
                if (space == std::string::npos)
                    space = paragraph.size();
                const std::string word = paragraph.substr(pos, space - pos);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // An empty line takes its word unmeasured, so a word that is too wide still gets
                // placed and the loop moves on. With no font every width is 0 and nothing wraps.
                if (!line.empty() && static_cast<float>(TextWidth(font, candidate)) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                pos = space + 1;
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

std::unique_ptr<Texture2D> Font::RenderLabel(const std::string& text, int32_t pixelSize, const std::string& name)
{
    TTF_Font* font = Get("", pixelSize, true, false);
    if (!font || text.empty())
        return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return nullptr;
    // RGBA32 fixes the byte order as R, G, B, A on every platform, which the alpha offset of 3
    // below depends on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return nullptr;
    auto texture = std::make_unique<Texture2D>(surface->w, surface->h);
    texture->SetName(name);
    const auto* src = static_cast<const uint8_t*>(surface->pixels);
    for (int32_t y = 0; y < surface->h; ++y)
        for (int32_t x = 0; x < surface->w; ++x) {
            // Rows are stepped by pitch, as they may be padded beyond four bytes per pixel.
            const uint8_t a = src[y * surface->pitch + x * 4 + 3];
            // The glyph coverage goes into alpha over plain white, so a tint can colour the label.
            // Rows are flipped: in a surface 20 high, row 0 lands in texture row 19.
            texture->SetPixel(x, surface->h - 1 - y, Color(1, 1, 1, static_cast<float>(a) / 255.0f));
        }
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace Engine
