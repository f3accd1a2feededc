#pragma once
// Follows another object at the distance it had at start, easing towards it at each fixed step;
// frozen axes stay where this object is.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Placement::Components {

class MoveWithTransform : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> Target;
    /// Fraction of the remaining distance covered per second (clamped to a whole step).
    float Smoothing = 5;
    bool FreezeX = false;
    bool FreezeY = false;
    bool FreezeZ = false;

    /// Own position minus the target's, taken at start.
    Engine::Vector3 Offset() const { return m_offset; }

    void Start() override;
    void FixedUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Vector3 m_offset{0, 0, 0};
};

} // namespace Brantel::Display::Placement::Components
