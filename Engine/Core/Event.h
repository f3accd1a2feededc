#pragma once
// An event that code subscribes to. Handlers run in subscription order; a handler may add or
// remove handlers while the event runs (added ones run from the next Invoke on).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id for Remove.
    int32_t Add(Handler handler)
    {
        const int32_t id = m_nextId++;
        m_handlers.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(int32_t id)
    {
        for (auto& h : m_handlers)
            if (h.id == id)
                h.id = 0;
        if (m_depth == 0)
            Compact();
    }
    void Clear()
    {
        for (auto& h : m_handlers)
            h.id = 0;
        if (m_depth == 0)
            Compact();
    }
    size_t size() const
    {
        size_t n = 0;
        for (const auto& h : m_handlers)
            n += h.id != 0;
        return n;
    }
    void Invoke(Args... args)
    {
        ++m_depth;
        const size_t count = m_handlers.size();
        for (size_t i = 0; i < count; ++i)
            if (m_handlers[i].id != 0) {
                Handler copy = m_handlers[i].fn; // the vector may grow while it runs
                copy(args...);
            }
        if (--m_depth == 0)
            Compact();
    }

private:
    struct Entry {
        int32_t id;
        Handler fn;
    };
    void Compact()
    {
        std::erase_if(m_handlers, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> m_handlers;
    int32_t m_nextId = 1;
    int32_t m_depth = 0;
};

} // namespace Engine
