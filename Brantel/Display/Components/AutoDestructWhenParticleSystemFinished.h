#pragma once
// Removes (or hides) an object once the particle effect on this object has played out, checking
// every half second of game time from each enable on.

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class AutoDestructWhenParticleSystemFinished : public Engine::MonoBehaviour {
public:
    /// Deactivate instead of destroying.
    bool OnlyDeactivate = false;
    /// What to remove; none: this component's own object.
    Engine::Ref<Engine::GameObject> GameObjectToDestruct;

    void Awake() override;
    void OnEnable() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Coroutine CheckIfAlive();
    Engine::Ref<Engine::ParticleSystem> m_particleSystem;
};

} // namespace Brantel::Display::Components
