#pragma once
// Draws one item at random with weights that depend on a distance: each item declares weights at
// some distances, a weight holds from its distance until the item declares the next, and a draw
// for a distance uses the weights of the band the distance falls into.
//
// Call PrepareForUse after the last AddItem; a draw before it, or with nothing added, gives none.

#include "Brantel/GameStructure/GameItems/ObjectModel/DistanceWeightValue.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brantel::GameStructure::GameItems::ObjectModel {

template <class T>
class DistanceWeightedItems {
public:
    struct ItemEntry {
        T Item;
        std::vector<DistanceWeightValue> DistanceWeights;
    };
    struct BandEntry {
        int32_t Distance = 0;
        int32_t Total = 0;
        std::vector<int32_t> ItemWeights;
    };

    /// Number of items added.
    int32_t ItemCount() const { return static_cast<int32_t>(m_items.size()); }

    /// False (nothing added) for an empty weight list; otherwise adds the item and a band for
    /// each distance not seen before.
    bool AddItem(T item, const std::vector<DistanceWeightValue>& distanceWeights)
    {
        if (distanceWeights.empty())
            return false;
        m_items.push_back({std::move(item), distanceWeights});
        for (const DistanceWeightValue& weight : distanceWeights)
            if (FindBand(weight.Distance) == nullptr)
                m_bands.push_back({weight.Distance, 0, {}});
        m_prepared = false;
        return true;
    }

    /// Sorts the bands and works out every item's weight in every band.
    void PrepareForUse()
    {
        std::sort(m_bands.begin(), m_bands.end(),
                  [](const BandEntry& a, const BandEntry& b) { return a.Distance < b.Distance; });
        for (BandEntry& band : m_bands) {
            band.Total = 0;
            band.ItemWeights.clear();
        }
        for (const ItemEntry& item : m_items) {
            int32_t running = 0;
            for (BandEntry& band : m_bands) {
                for (const DistanceWeightValue& weight : item.DistanceWeights)
                    if (weight.Distance == band.Distance)
                        running = std::max(weight.Weight, 0); // a negative weight reads as never

                band.ItemWeights.push_back(running);
                band.Total += running;
            }
        }
        // Running sums per band, so a draw is a binary search rather than a walk over every item.
        m_cumulative.assign(m_bands.size(), {});
        for (size_t b = 0; b < m_bands.size(); ++b) {
            int64_t sum = 0;
            for (int32_t weight : m_bands[b].ItemWeights) {
                sum += weight;
                m_cumulative[b].push_back(sum);
            }
        }
        m_prepared = true;
    }

    /// An item drawn by the weights of the band `distance` falls into (the first band below
    /// every band); none before PrepareForUse or with no items.
    std::optional<T> GetItemForDistance(int32_t distance) const
    {
        if (!m_prepared || m_items.empty() || m_bands.empty())
            return std::nullopt;
        size_t band = 0;
        while (band + 1 < m_bands.size() && m_bands[band + 1].Distance <= distance)
            ++band;
        const int32_t target = Engine::Random::Range(0, m_bands[band].Total + 1);
        return m_items[ChosenIndex(band, target)].Item;
    }

    /// The item a draw with this target picks in the band at `distance`: the first non-zero
    /// weight whose running sum reaches the target, else the first item. For tests and tools.
    std::optional<T> GetItemForTarget(int32_t distance, int32_t target) const
    {
        if (!m_prepared || m_items.empty() || m_bands.empty())
            return std::nullopt;
        size_t band = 0;
        while (band + 1 < m_bands.size() && m_bands[band + 1].Distance <= distance)
            ++band;
        return m_items[ChosenIndex(band, target)].Item;
    }

    /// The bands' distances in band order (ascending once prepared).
    std::vector<int32_t> GetDistances() const
    {
        std::vector<int32_t> distances;
        for (const BandEntry& band : m_bands)
            distances.push_back(band.Distance);
        return distances;
    }

    /// The total weight of the band at exactly `distance`, or -1.
    int32_t GetDistanceTotalWeight(int32_t distance) const
    {
        const BandEntry* band = FindBand(distance);
        return band ? band->Total : -1;
    }

    const std::vector<ItemEntry>& Items() const { return m_items; }
    const std::vector<BandEntry>& Bands() const { return m_bands; }

    /// One line per band: "Distance: d, Total: t, Values:" and each item's weight followed by ", ".
    std::string ToString() const
    {
        std::string text;
        for (const BandEntry& band : m_bands) {
            text +=
                "Distance: " + std::to_string(band.Distance) + ", Total: " + std::to_string(band.Total) + ", Values:";
            for (int32_t weight : band.ItemWeights)
                text += std::to_string(weight) + ", ";
            text += "\n";
        }
        return text;
    }

private:
    const BandEntry* FindBand(int32_t distance) const
    {
        for (const BandEntry& band : m_bands)
            if (band.Distance == distance)
                return &band;
        return nullptr;
    }

    size_t ChosenIndex(size_t band, int32_t target) const
    {
        // A zero weight never adds to the sum, so the first running sum >= max(target, 1) is the
        // first non-zero item whose sum reaches the target.
        const std::vector<int64_t>& sums = m_cumulative[band];
        const int64_t wanted = std::max<int64_t>(target, 1);
        const auto found = std::lower_bound(sums.begin(), sums.end(), wanted);
        return found == sums.end() ? 0 : static_cast<size_t>(found - sums.begin());
    }

    std::vector<ItemEntry> m_items;
    std::vector<BandEntry> m_bands;
    std::vector<std::vector<int64_t>> m_cumulative;
    bool m_prepared = false;
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
