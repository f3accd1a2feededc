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
    // Trimming walks every entry, so it waits until the store has grown by the kept number:
    // at most twice that many unheld entries wait between trims.
    size_t trimAt = TextRasterCache::kKeptUnused;
};

TextRasterStore& RasterStore()
{
    static TextRasterStore store;
    return store;
}

// Only the store holds it: no widget draws it now.
bool IsUnheld(const TextRasterEntry& entry) { return entry.raster.use_count() == 1; }

void TrimUnheldRasters(TextRasterStore& store)
{
    if (store.entries.size() < store.trimAt)
        return;
    store.trimAt = store.entries.size() + TextRasterCache::kKeptUnused;
    std::vector<std::pair<uint64_t, const std::string*>> unheld;
    for (const auto& [key, entry] : store.entries)
        if (IsUnheld(entry))
            unheld.emplace_back(entry.lastUse, &key);
    if (unheld.size() <= TextRasterCache::kKeptUnused)
        return;
    const size_t excess = unheld.size() - TextRasterCache::kKeptUnused;
    std::nth_element(unheld.begin(), unheld.begin() + static_cast<std::ptrdiff_t>(excess - 1), unheld.end());
    std::vector<std::string> doomed;
    for (size_t i = 0; i < excess; ++i)
        doomed.push_back(*unheld[i].second);
    for (const std::string& key : doomed)
        store.entries.erase(key);
    store.trimAt = store.entries.size() + TextRasterCache::kKeptUnused;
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
    TrimUnheldRasters(store);
    return raster;
}

size_t TextRasterCache::Size() { return RasterStore().entries.size(); }

void TextRasterCache::DropUnused()
{
    TextRasterStore& store = RasterStore();
    std::erase_if(store.entries, [](const auto& item) { return IsUnheld(item.second); });
}

} // namespace Engine
