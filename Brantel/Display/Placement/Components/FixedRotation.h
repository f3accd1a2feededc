#pragma once
// Spins this object at constant rates about the world's or its own axes.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Space.h"

namespace Engine {
class Transform;
class TypeRegistry;
} // namespace Engine

namespace Brantel::Display::Placement::Components {

class FixedRotation : public Engine::MonoBehaviour {
public:
    Engine::Space Space = Engine::Space::World;
    /// Degrees per second about x, y and z.
    float XAngle = 0;
    float YAngle = 0;
    float ZAngle = 0;
    /// Stand still unless the level manager's level is running.
    bool OnlyWhenLevelRunning = false;

    void Update() override;
    const Engine::FrameRunners* frameRunners() const override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    [[gnu::noinline]] void SetStep(Engine::Vector3 step);
    [[gnu::noinline]] void TurnOther(Engine::Transform* own) const;

    Engine::Vector3 m_step{0, 0, 0};
    Engine::Quaternion m_stepRotation{1, 0, 0, 0};
};

} // namespace Brantel::Display::Placement::Components
