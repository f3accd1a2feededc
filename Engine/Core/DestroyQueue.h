#pragma once
// Objects waiting to be destroyed at the end of the frame, and destructions delayed to a later
// game time. Held by handle: an object destroyed meanwhile by other means is simply skipped.

#include "Engine/Core/FrameClock.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace Engine {

class DestroyQueue {
public:
    /// Destroyed at the next Flush.
    void Add(ObjectHandle handle) { m_queue.push_back(handle); }
    /// Joins the queue at the first Flush at or after game time `at`.
    void AddAt(double at, ObjectHandle handle) { m_delayed.push_back({at, handle}); }

    /// Due delayed objects are passed to `onDue` (to be marked) and join the queue; then `destroy`
    /// gets every queued object still alive, also those queued by `destroy` itself.
    template <class OnDue, class Destroy>
    void Flush(double gameTime, OnDue&& onDue, Destroy&& destroy)
    {
        if (!m_delayed.empty()) {
            std::vector<Delayed> keep;
            for (const Delayed& d : m_delayed) {
                if (d.at > gameTime + kClockEpsilon)
                    keep.push_back(d);
                else if (Object* o = ObjectTable::Resolve(d.handle)) {
                    onDue(o);
                    m_queue.push_back(d.handle);
                }
            }
            m_delayed.swap(keep);
        }
        while (!m_queue.empty()) {
            std::vector<ObjectHandle> queue;
            queue.swap(m_queue);
            for (ObjectHandle h : queue)
                if (Object* o = ObjectTable::Resolve(h))
                    destroy(o);
        }
    }

private:
    struct Delayed {
        double at;
        ObjectHandle handle;
    };

    std::vector<ObjectHandle> m_queue;
    std::vector<Delayed> m_delayed;
};

} // namespace Engine
