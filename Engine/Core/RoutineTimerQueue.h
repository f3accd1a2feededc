#pragma once
// Routines waiting for a clock, earliest first (ties in the order they began to wait).
//
// Most waits end in the order they began (one duration, or durations that grow with time), so
// entries that are not earlier than the last one go to a sorted run, taken from the front in
// O(1); only the others go to a binary heap. Taking the earliest compares the two fronts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class RoutineTimerQueue {
public:
    struct Entry {
        double at;
        uint64_t seq;
        uint32_t index;
        uint32_t generation;
        bool operator>(const Entry& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };

    bool empty() const { return m_head == m_run.size() && m_heap.empty(); }
    size_t size() const { return m_run.size() - m_head + m_heap.size(); }

    /// Adds an entry; `seq` must grow with every push so equal times keep their order.
    void Push(const Entry& e)
    {
        if (m_head == m_run.size() || !(m_run.back() > e)) {
            m_run.push_back(e);
        } else {
            m_heap.push_back(e);
            std::push_heap(m_heap.begin(), m_heap.end(), std::greater<>());
        }
    }

    /// The earliest entry; the queue must not be empty.
    const Entry& Front() const { return FromRun() ? m_run[m_head] : m_heap.front(); }

    void Pop()
    {
        if (FromRun()) {
            if (++m_head == m_run.size()) {
                m_run.clear();
                m_head = 0;
            }
        } else {
            std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<>());
            m_heap.pop_back();
        }
    }

    /// Drops the taken front of the run; call between batches of Pop so memory stays bounded.
    void Compact()
    {
        if (m_head > 0 && m_head * 2 >= m_run.size()) {
            m_run.erase(m_run.begin(), m_run.begin() + static_cast<std::ptrdiff_t>(m_head));
            m_head = 0;
        }
    }

    void Clear()
    {
        m_run.clear();
        m_heap.clear();
        m_head = 0;
    }

private:
    bool FromRun() const
    {
        if (m_head == m_run.size())
            return false;
        return m_heap.empty() || !(m_run[m_head] > m_heap.front());
    }

    std::vector<Entry> m_run; // sorted; [m_head, end) still queued
    size_t m_head = 0;
    std::vector<Entry> m_heap; // min-heap
};

} // namespace Engine
