#pragma once
// The one seam between the engine and contact detection: each fixed step moves the bodies,
// finds which shapes touch and reports enter, stay and exit to both objects.

#include <cstddef>

namespace Engine {

class Collider;
class Collider2D;

class ContactWorld {
public:
    virtual ~ContactWorld() = default;
    /// Moves the bodies by `step` seconds, then finds the touching pairs and sends the calls.
    virtual void Step(float step) = 0;
    /// A shape is being removed: its current contacts end now (the other side gets its exit).
    virtual void OnShapeRemoved(const Collider* shape) = 0;
    virtual void OnShapeRemoved(const Collider2D* shape) = 0;
    /// Pairs touching after the last step.
    virtual size_t contactCount() const = 0;
};

} // namespace Engine
