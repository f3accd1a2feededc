/*
 * Spawns a copy of a template at this object's position and at once schedules its destruction, so
 * repeated calls give independent, overlapping effects and the caller has nothing to clean up.
 */
#include "Brantel/Display/Components/ParticlePlayer.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

Engine::GameObject* ParticlePlayer::CreateParticleSystem()
{
    const Engine::GameObject* original = ParticleSystem.get();
    if (!original)
        return nullptr;
    // The rotation is a constant, so turning this object does not turn the effect.
    Engine::GameObject* copy = Engine::Instantiate(original, transform()->position(), Engine::Quaternion(1, 0, 0, 0));
    if (!copy)
        return nullptr;
    // A template without a particle system has no lifetime to wait for; it goes at the frame's end.
    const auto* system = copy->GetComponent<Engine::ParticleSystem>();
    // The delay is the system's startLifetime, so a caller should not keep the returned pointer
    // beyond that time.
    Engine::Object::Destroy(copy, system ? system->startLifetime : 0);
    return copy;
}

void ParticlePlayer::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ParticlePlayer, Engine::MonoBehaviour>("Brantel.Display.Components.ParticlePlayer")
        .Field("ParticleSystem", &ParticlePlayer::ParticleSystem)
        .Method("CreateParticleSystem", &ParticlePlayer::CreateParticleSystem);
}

} // namespace Brantel::Display::Components
