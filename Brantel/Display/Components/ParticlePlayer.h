#pragma once
// Plays a one-shot particle effect at this object: a copy of the template that removes itself
// after its particles' lifetime.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class ParticlePlayer : public Engine::MonoBehaviour {
public:
    /// An object template carrying the particle system.
    Engine::Ref<Engine::GameObject> ParticleSystem;

    /// Scenes bind this to events. Returns the copy, or none without a template.
    Engine::GameObject* CreateParticleSystem();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Components
