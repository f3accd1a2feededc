#pragma once
// Finds the pairs of boxes that overlap, without testing every pair: a uniform grid over the two
// axes along which the boxes spread most, sized from the boxes themselves. Each box sits in the
// cell of its lower corner; a box no larger than a cell can only meet boxes of its own and the
// eight neighbouring cells. Boxes larger than a cell are tested against every box.
//
// When the occupied cells span a modest area the grid is a plain array over that area, so a
// neighbour is found by index; otherwise the cells are hashed. Both visit the same pairs in the
// same order.

#include <cstdint>
#include <vector>

namespace Engine {

class BroadPhase {
public:
    struct Box {
        float min[3];
        float max[3];
    };

    /// Calls `found(i, j)` once for every pair of overlapping boxes (touching counts), i != j.
    /// The order is fixed by the boxes' order, so the same input gives the same calls.
    template <class Fn>
    void FindPairs(const std::vector<Box>& boxes, Fn&& found)
    {
        Build(boxes);
        ForEachCandidate(boxes, [&](uint32_t i, uint32_t j) {
            if (Overlaps(boxes[i], boxes[j]))
                found(i, j);
        });
    }

    static bool Overlaps(const Box& a, const Box& b)
    {
        return a.min[0] <= b.max[0] && b.min[0] <= a.max[0] && a.min[1] <= b.max[1] && b.min[1] <= a.max[1] &&
               a.min[2] <= b.max[2] && b.min[2] <= a.max[2];
    }

private:
    static constexpr uint32_t kNone = ~0u;
    struct Cell {
        uint64_t key;
        uint32_t first; // first box of the cell, or kNone for an empty slot
    };

    void Build(const std::vector<Box>& boxes);
    void BuildDense();
    void BuildHashed();
    uint32_t Find(int32_t u, int32_t v) const { return m_dense ? FindDense(u, v) : FindHashed(KeyOf(u, v)); }
    uint32_t FindDense(int32_t u, int32_t v) const
    {
        // Unsigned wrap-around turns "left of / below the area" into "beyond it".
        const uint32_t x = static_cast<uint32_t>(u) - static_cast<uint32_t>(m_originU);
        const uint32_t y = static_cast<uint32_t>(v) - static_cast<uint32_t>(m_originV);
        if (x >= m_width || y >= m_height)
            return kNone;
        return m_grid[static_cast<size_t>(y) * m_width + x];
    }
    uint32_t FindHashed(uint64_t key) const;
    static uint64_t KeyOf(int32_t u, int32_t v)
    {
        return (static_cast<uint64_t>(static_cast<uint32_t>(v)) << 32) | static_cast<uint32_t>(u);
    }

    template <class Fn>
    void ForEachCandidate(const std::vector<Box>& boxes, Fn&& candidate) const
    {
        // Within a cell, each pair once; across cells, half the neighbourhood, so each pair of
        // cells is visited from one side only.
        static constexpr int32_t kNeighbours[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (uint32_t slot : m_occupied) {
            const Cell& cell = m_cells[slot];
            const int32_t u = static_cast<int32_t>(static_cast<uint32_t>(cell.key));
            const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(cell.key >> 32));
            for (uint32_t i = cell.first; i != kNone; i = m_next[i])
                for (uint32_t j = m_next[i]; j != kNone; j = m_next[j])
                    candidate(i, j);
            for (const auto& d : kNeighbours) {
                const uint32_t other = Find(u + d[0], v + d[1]);
                if (other == kNone)
                    continue;
                for (uint32_t i = cell.first; i != kNone; i = m_next[i])
                    for (uint32_t j = m_cells[other].first; j != kNone; j = m_next[j])
                        candidate(i, j);
            }
        }
        // Large boxes against everything; against each other once.
        for (size_t li = 0; li < m_large.size(); ++li) {
            const uint32_t i = m_large[li];
            for (uint32_t j = 0; j < boxes.size(); ++j)
                if (m_cellOf[j] != kNone)
                    candidate(i, j);
            for (size_t lj = li + 1; lj < m_large.size(); ++lj)
                candidate(i, m_large[lj]);
        }
    }

    // Hashed: open addressing, a power of two in size. Dense: one per occupied cell, in order.
    std::vector<Cell> m_cells;
    std::vector<uint32_t> m_occupied; // slots in the order their cells were first used
    std::vector<uint32_t> m_next; // per box: the next box of its cell
    std::vector<uint32_t> m_last; // per slot: the last box of its cell, to append in order
    std::vector<uint32_t> m_cellOf; // per box: its slot, or kNone when it is large
    std::vector<uint32_t> m_large;
    std::vector<int32_t> m_coords; // per box: its cell's u and v
    // Dense: the slot of each cell of the area, kNone when empty. Between builds every entry is
    // kNone again, so a build clears only the cells the previous one used.
    std::vector<uint32_t> m_grid;
    std::vector<uint32_t> m_gridUsed;
    int32_t m_originU = 0, m_originV = 0;
    uint32_t m_width = 0, m_height = 0;
    bool m_dense = false;
};

} // namespace Engine
