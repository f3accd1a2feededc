/*
 * Keeps rasterised texts in one process-wide map from key to shared pointer, with a running total
 * of their pixel bytes. Acquire stamps an entry it finds, or makes and stores a new one and then
 * trims. Nobody reports letting a picture go: an entry whose pointer has a use count of one is
 * held by the map alone and may be dropped. Every removal goes through EraseRaster so that the
 * byte total stays right.
 */
#include "Engine/UI/TextRaster.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

namespace {

struct TextRasterEntry {
    std::shared_ptr<const TextRaster> raster;
    uint64_t lastUse = 0;
};

struct TextRasterStore {
    std::unordered_map<std::string, TextRasterEntry> entries;
    uint64_t clock = 0;
    size_t bytes = 0;
    // Trimming walks every entry, so it waits until the store has grown by the kept number, or
    // its pixels by a quarter of the kept bytes: unheld pictures never hold much more than that.
    size_t trimAt = TextRasterCache::kKeptUnused;
    size_t trimAtBytes = TextRasterCache::kKeptUnusedBytes / 4;
};

TextRasterStore& RasterStore()
{
    static TextRasterStore store;
    return store;
}

// Only the store holds it: no widget draws it now.
bool IsUnheld(const TextRasterEntry& entry) { return entry.raster.use_count() == 1; }

// A raster without a texture weighs nothing here, though it still counts as an entry.
size_t RasterBytes(const TextRaster& raster) { return raster.texture ? raster.texture->pixels().size() : 0; }

void EraseRaster(TextRasterStore& store, std::unordered_map<std::string, TextRasterEntry>::iterator it)
{
    // Subtracted first, because the erase may destroy the raster being measured.
    store.bytes -= RasterBytes(*it->second.raster);
    store.entries.erase(it);
}

void TrimUnheldRasters(TextRasterStore& store)
{
    if (store.entries.size() < store.trimAt && store.bytes < store.trimAtBytes)
        return;
    struct Unheld {
        uint64_t lastUse;
        const std::string* key;
        size_t bytes;
    };
    std::vector<Unheld> unheld;
    for (const auto& [key, entry] : store.entries)
        if (IsUnheld(entry))
            unheld.push_back({entry.lastUse, &key, RasterBytes(*entry.raster)});
    // The most recently used are kept while both bounds allow.
    std::sort(unheld.begin(), unheld.end(), [](const Unheld& a, const Unheld& b) { return a.lastUse > b.lastUse; });
    // Keys are copied because each erase destroys the string the pointer refers to.
    std::vector<std::string> doomed;
    size_t keptBytes = 0;
    for (size_t i = 0; i < unheld.size(); ++i) {
        // Goes on past a picture too big for what is left: with 900 KiB kept, one of 200 KiB is
        // doomed but an older one of 100 KiB still fits.
        if (i < TextRasterCache::kKeptUnused && keptBytes + unheld[i].bytes <= TextRasterCache::kKeptUnusedBytes)
            keptBytes += unheld[i].bytes;
        else
            doomed.push_back(*unheld[i].key);
    }
    for (const std::string& key : doomed)
        EraseRaster(store, store.entries.find(key));
    // With 300 entries left, the next trim by count comes at 556.
    store.trimAt = store.entries.size() + TextRasterCache::kKeptUnused;
    store.trimAtBytes = store.bytes + TextRasterCache::kKeptUnusedBytes / 4;
}

} // namespace

std::shared_ptr<const TextRaster> TextRasterCache::Acquire(const std::string& key,
                                                           const std::function<TextRaster()>& make)
{
    TextRasterStore& store = RasterStore();
    const uint64_t now = ++store.clock;
    if (auto it = store.entries.find(key); it != store.entries.end()) {
        it->second.lastUse = now;
        return it->second.raster;
    }
    auto raster = std::make_shared<const TextRaster>(make());
    store.entries.emplace(key, TextRasterEntry{raster, now});
    store.bytes += RasterBytes(*raster);
    // The local pointer is a second holder, so the new entry cannot be trimmed here.
    TrimUnheldRasters(store);
    return raster;
}

size_t TextRasterCache::Size() { return RasterStore().entries.size(); }

size_t TextRasterCache::Bytes() { return RasterStore().bytes; }

void TextRasterCache::DropUnused()
{
    TextRasterStore& store = RasterStore();
    for (auto it = store.entries.begin(); it != store.entries.end();) {
        // Taken before the erase, which invalidates only the erased iterator.
        auto next = std::next(it);
        if (IsUnheld(it->second))
            EraseRaster(store, it);
        it = next;
    }
}

void TextRasterCache::DropIfUnheld(const std::string& key)
{
    TextRasterStore& store = RasterStore();
    if (auto it = store.entries.find(key); it != store.entries.end() && IsUnheld(it->second))
        EraseRaster(store, it);
}

} // namespace Engine
