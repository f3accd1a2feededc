#pragma once
// Weak references to objects that are not engine objects (the bus, the game item managers), so
// that a holder that does not own one can tell whether it still exists. The object carries a
// LifetimeAnchor; holders keep an AnchoredRef, which reads as none once the anchor is gone.
// Main thread only, like everything they point to.

#include <memory>

namespace Brantel::GameObjects {

template <class T>
class AnchoredRef;

/// Lives and dies with its owner. A copy is a new anchor: a copied object has a lifetime of its own.
class LifetimeAnchor {
public:
    LifetimeAnchor() : m_alive(std::make_shared<char>()) {}
    LifetimeAnchor(const LifetimeAnchor&) : LifetimeAnchor() {}
    LifetimeAnchor& operator=(const LifetimeAnchor&) { return *this; }

    /// A reference to `object`, which this anchor must belong to.
    template <class T>
    AnchoredRef<T> RefTo(T* object) const
    {
        return AnchoredRef<T>(object, m_alive);
    }

private:
    std::shared_ptr<char> m_alive;
};

template <class T>
class AnchoredRef {
public:
    AnchoredRef() = default;

    /// The object while its anchor lives, else none.
    T* get() const { return m_alive.expired() ? nullptr : m_object; }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class LifetimeAnchor;
    AnchoredRef(T* object, const std::shared_ptr<char>& alive) : m_object(object), m_alive(alive) {}

    T* m_object = nullptr;
    std::weak_ptr<char> m_alive;
};

} // namespace Brantel::GameObjects
