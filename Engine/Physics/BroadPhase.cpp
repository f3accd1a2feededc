/*
 * Sorts boxes into grid cells so that the pair search only has to look at near neighbours. Build
 * picks the two grid axes and a cell size, sets aside boxes too large for a cell, and hands the
 * rest to BuildDense or BuildHashed. Both builders link the boxes of a cell through m_next and
 * list the used slots in m_occupied, which the pair search then walks. The buffers are kept
 * between builds to save allocations, so each build must reset what it reads.
 */
#include "Engine/Physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// A box counts as small up to this share of a cell, so rounding in the cell arithmetic can
// never put two touching small boxes more than one cell apart.
constexpr double kBroadPhaseSmallShare = 0.875;
// Beyond this a coordinate cannot be given a cell; such a box is treated as large.
constexpr double kBroadPhaseCellLimit = 2.0e9;

// The low half of the product depends only on the low half of the key, which is u. Callers
// therefore take bits from 32 upwards, where v has an effect too.
uint64_t BroadPhaseCellHash(uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }

} // namespace

void BroadPhase::Build(const std::vector<Box>& boxes)
{
    const size_t n = boxes.size();
    m_next.assign(n, kNone);
    m_cellOf.assign(n, kNone);
    m_occupied.clear();
    m_large.clear();
    m_dense = false;
    if (n == 0)
        return;

    // The two axes along which the centres spread most carry the grid.
    float lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = std::numeric_limits<float>::max();
        hi[a] = std::numeric_limits<float>::lowest();
    }
    for (const Box& b : boxes)
        for (int a = 0; a < 3; ++a) {
            // A centre that is infinite or not a number would spoil the spread, so that axis of
            // the box is left out.
            const float c = (b.min[a] + b.max[a]) * 0.5f;
            if (!std::isfinite(c))
                continue;
            lo[a] = std::min(lo[a], c);
            hi[a] = std::max(hi[a], c);
        }
    int order[3] = {0, 1, 2};
    // The stable sort keeps x before y before z when spreads are equal, so the choice of axes is
    // repeatable.
    std::stable_sort(order, order + 3, [&](int x, int y) { return hi[x] - lo[x] > hi[y] - lo[y]; });
    const int axisU = std::min(order[0], order[1]);
    const int axisV = std::max(order[0], order[1]);

    // Cells twice the mean size of the boxes: most boxes are small, and a cell holds few.
    double total = 0;
    size_t counted = 0;
    for (const Box& b : boxes) {
        const double size = std::max(b.max[axisU] - b.min[axisU], b.max[axisV] - b.min[axisV]);
        if (std::isfinite(size) && size >= 0) {
            total += size;
            ++counted;
        }
    }
    // Boxes of widths 1, 1 and 4 have a mean of 2 and so get cells of 4; the small limit is then
    // 3.5, and the widest box counts as large.
    double cell = counted ? 2.0 * total / static_cast<double>(counted) : 0.0;
    if (!(cell > 0) || !std::isfinite(cell)) {
        // Points only: about one per cell over the spread.
        const double spread = std::max(hi[axisU] - lo[axisU], hi[axisV] - lo[axisV]);
        // 100 points spread over 50 units get cells of 50 / 10 = 5. Without a usable spread the
        // cell size falls back to 1.
        cell = spread > 0 && std::isfinite(spread) ? spread / std::sqrt(static_cast<double>(n)) : 1.0;
    }
    const double inverse = 1.0 / cell;

    m_coords.resize(2 * n);
    constexpr int64_t kHighest = std::numeric_limits<int64_t>::max(), kLowest = std::numeric_limits<int64_t>::min();
    int64_t loU = kHighest, loV = kHighest, hiU = kLowest, hiV = kLowest;
    for (uint32_t i = 0; i < n; ++i) {
        const Box& b = boxes[i];
        const double u = static_cast<double>(b.min[axisU]) * inverse;
        const double v = static_cast<double>(b.min[axisV]) * inverse;
        const double sizeU = static_cast<double>(b.max[axisU]) - b.min[axisU];
        const double sizeV = static_cast<double>(b.max[axisV]) - b.min[axisV];
        // Comparisons with a value that is not a number are false, so such a box lands among the
        // large ones. The coordinate limit keeps the casts below, and the step to a neighbouring
        // cell, within int32_t.
        const bool small = sizeU <= kBroadPhaseSmallShare * cell && sizeV <= kBroadPhaseSmallShare * cell &&
                           std::fabs(u) < kBroadPhaseCellLimit && std::fabs(v) < kBroadPhaseCellLimit;
        if (!small) {
            m_large.push_back(i);
            continue;
        }
        // Rounding down rather than towards zero keeps cells equal in width across the origin:
        // -0.5 goes to cell -1, not 0.
        const int32_t cu = static_cast<int32_t>(std::floor(u)), cv = static_cast<int32_t>(std::floor(v));
        // Entries of large boxes keep stale values here, so readers must check m_cellOf first.
        m_coords[2 * i] = cu;
        m_coords[2 * i + 1] = cv;
        m_cellOf[i] = 0; // small; its slot follows
        loU = std::min<int64_t>(loU, cu);
        hiU = std::max<int64_t>(hiU, cu);
        loV = std::min<int64_t>(loV, cv);
        hiV = std::max<int64_t>(hiV, cv);
    }

    // The area is worth an array when it is not much larger than the boxes' own count.
    const size_t limit = std::max<size_t>(4096, 16 * n);
    // With no small box the low bound stays above the high one; the width is then 0 and the hashed
    // path builds an empty table.
    const uint64_t width = loU <= hiU ? static_cast<uint64_t>(hiU - loU + 1) : 0;
    const uint64_t height = loV <= hiV ? static_cast<uint64_t>(hiV - loV + 1) : 0;
    m_dense = width > 0 && width <= limit && height <= limit && width * height <= limit;
    if (m_dense) {
        m_originU = static_cast<int32_t>(loU);
        m_originV = static_cast<int32_t>(loV);
        m_width = static_cast<uint32_t>(width);
        m_height = static_cast<uint32_t>(height);
        BuildDense();
    } else {
        BuildHashed();
    }
}

void BroadPhase::BuildDense()
{
    // This must run before the list is refilled. A hashed build leaves both the grid and the list
    // alone, so the list still matches the grid after one.
    for (uint32_t index : m_gridUsed)
        m_grid[index] = kNone;
    m_gridUsed.clear();
    const size_t area = static_cast<size_t>(m_width) * m_height;
    if (m_grid.size() < area)
        m_grid.resize(area, kNone);
    m_cells.clear();
    m_last.clear();
    const uint32_t n = static_cast<uint32_t>(m_cellOf.size());
    for (uint32_t i = 0; i < n; ++i) {
        if (m_cellOf[i] == kNone)
            continue;
        const int32_t u = m_coords[2 * i], v = m_coords[2 * i + 1];
        // Cells are numbered row by row from the area's corner: with origin (-2, 3) and width 5,
        // cell (0, 4) gets 1 * 5 + 2 = 7.
        const uint32_t index = static_cast<uint32_t>(v - m_originV) * m_width + static_cast<uint32_t>(u - m_originU);
        uint32_t slot = m_grid[index];
        if (slot == kNone) {
            slot = static_cast<uint32_t>(m_cells.size());
            m_grid[index] = slot;
            m_gridUsed.push_back(index);
            m_cells.push_back(Cell{KeyOf(u, v), i});
            m_last.push_back(i);
            m_occupied.push_back(slot);
        } else {
            // Appending at the tail keeps each chain in rising box order, which the fixed order of
            // the pairs depends on.
            m_next[m_last[slot]] = i;
            m_last[slot] = i;
        }
        m_cellOf[i] = slot;
    }
}

void BroadPhase::BuildHashed()
{
    const size_t n = m_cellOf.size();
    size_t capacity = 16;
    // At least half the slots stay empty, so a probe always reaches a free one; 20 boxes get 64
    // slots. The power of two lets a mask replace the modulo.
    while (capacity < 2 * n)
        capacity *= 2;
    m_cells.assign(capacity, Cell{0, kNone});
    m_last.assign(capacity, kNone);
    const size_t mask = m_cells.size() - 1;
    for (uint32_t i = 0; i < n; ++i) {
        if (m_cellOf[i] == kNone)
            continue;
        const uint64_t key = KeyOf(m_coords[2 * i], m_coords[2 * i + 1]);
        size_t slot = BroadPhaseCellHash(key) >> 32 & mask;
        // Different cells can start at the same slot, so the full key is compared and a clash
        // moves on to the next slot, wrapping at the end.
        while (m_cells[slot].first != kNone && m_cells[slot].key != key)
            slot = (slot + 1) & mask;
        Cell& c = m_cells[slot];
        if (c.first == kNone) {
            c.key = key;
            c.first = i;
            m_occupied.push_back(static_cast<uint32_t>(slot));
        } else {
            m_next[m_last[slot]] = i;
        }
        m_last[slot] = i;
        m_cellOf[i] = static_cast<uint32_t>(slot);
    }
}

// Follows the same probe sequence as BuildHashed. Slots are not freed after being filled, so the
// first empty one proves that the cell has no boxes.
uint32_t BroadPhase::FindHashed(uint64_t key) const
{
    const size_t mask = m_cells.size() - 1;
    for (size_t slot = BroadPhaseCellHash(key) >> 32 & mask;; slot = (slot + 1) & mask) {
        if (m_cells[slot].first == kNone)
            return kNone;
        if (m_cells[slot].key == key)
            return static_cast<uint32_t>(slot);
    }
}

} // namespace Engine
