#pragma once
// Moves this object at a constant speed along its own axes, by default only while a level runs.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Placement::Components {

class FixedMovement : public Engine::MonoBehaviour {
public:
    /// Units per second along the object's own x, y and z.
    Engine::Vector3 Speed{0, 0, 1};
    /// Stand still unless the level manager's level is running.
    bool OnlyWhenLevelRunning = true;

    void Update() override;
    const Engine::FrameRunners* frameRunners() const override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

/// True when a level manager exists and its level runs (what the fixed movers wait for).
bool IsLevelRunning();

} // namespace Brantel::Display::Placement::Components
