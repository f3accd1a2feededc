#pragma once
// Laid-out and rasterised text shared between Text widgets. Everything that shapes the picture
// makes the key, so equal labels share one texture and one layout, and a label that changes back
// to a text it showed before (a language switched back) finds it again instead of redrawing.
// Entries live while a widget holds them; a bounded number and size of unheld ones is kept for reuse.

#include "Engine/Rendering/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Lines of a text at one size, in canvas units.
struct TextLayout {
    int32_t size = 0;
    std::vector<std::string> lines;
    float height = 0;
    float widest = 0;
};

struct TextRaster {
    TextLayout layout;
    /// None when there is nothing to draw.
    std::unique_ptr<Texture2D> texture;
};

class TextRasterCache {
public:
    /// Unheld entries kept for reuse; beyond it (checked as the store grows by as many again)
    /// the least recently used go.
    static constexpr size_t kKeptUnused = 256;
    /// Pixel bytes of the unheld entries kept for reuse. A count alone bounds nothing: pictures
    /// differ in size by a hundred times. Checked as the store's pixels grow by a quarter of it.
    static constexpr size_t kKeptUnusedBytes = size_t{1} << 20;

    /// The entry for `key`, made by `make` when there is none.
    static std::shared_ptr<const TextRaster> Acquire(const std::string& key, const std::function<TextRaster()>& make);
    /// Entries held now, by widgets or for reuse.
    static size_t Size();
    /// Pixel bytes of the held entries and of those kept for reuse.
    static size_t Bytes();
    /// Drops every entry no widget holds.
    static void DropUnused();
    /// Drops the entry for `key` if no widget holds it: a picture no one will ask for again.
    static void DropIfUnheld(const std::string& key);
};

} // namespace Engine
