/*
 * Polls a particle system from a coroutine and removes a target object once the system is no
 * longer alive. Awake looks up the system, OnEnable settles the target and starts the polling, and
 * CheckIfAlive ends after acting once.
 */
#include "Brantel/Display/Components/AutoDestructWhenParticleSystemFinished.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

void AutoDestructWhenParticleSystemFinished::Awake() { m_particleSystem = GetComponent<Engine::ParticleSystem>(); }

void AutoDestructWhenParticleSystemFinished::OnEnable()
{
    // Filled in only when unset, so a target assigned beforehand is kept.
    if (!GameObjectToDestruct)
        GameObjectToDestruct = gameObject();
    StartCoroutine(CheckIfAlive());
}

Engine::Coroutine AutoDestructWhenParticleSystemFinished::CheckIfAlive()
{
    while (true) {
        // The wait comes before the first test, so even with no particle system the target stays
        // for half a second after enabling.
        co_await Engine::WaitForSeconds(0.5f);
        // Without a particle system there is nothing that could still be playing.
        if (m_particleSystem && m_particleSystem->IsAlive(true))
            continue;
        if (Engine::GameObject* target = GameObjectToDestruct.get()) {
            if (OnlyDeactivate)
                target->SetActive(false);
            else
                Engine::Object::Destroy(target);
        }
        // Polling stops here even if the target was only deactivated; the next OnEnable starts it
        // again.
        co_return;
    }
}

void AutoDestructWhenParticleSystemFinished::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<AutoDestructWhenParticleSystemFinished, Engine::MonoBehaviour>(
            "Brantel.Display.Components.AutoDestructWhenParticleSystemFinished")
        .Field("OnlyDeactivate", &AutoDestructWhenParticleSystemFinished::OnlyDeactivate)
        .Field("GameObjectToDestruct", &AutoDestructWhenParticleSystemFinished::GameObjectToDestruct);
}

} // namespace Brantel::Display::Components
