/*
 * Adds the animation types and the controller file loader to a registry.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry)
{
    AnimatorController::RegisterType(registry);
    registry.AddLoader({".controller.json", &typeid(AnimatorController), &AnimatorController::LoadResource});
    Animator::RegisterType(registry);
    Animation::RegisterType(registry);
    ParticleSystem::RegisterType(registry);
    // ParticleSystemRenderer has Renderer as its base, so it is left out unless Renderer was
    // registered before this call.
    if (registry.Find<Renderer>())
        ParticleSystemRenderer::RegisterType(registry);
}

} // namespace Engine
