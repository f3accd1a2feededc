#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/CoreTypes.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/PresentationTypes.h"
#include "Engine/UI/UITypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry)
{
    RegisterCoreTypes(registry);
    ScriptableObject::RegisterType(registry);
    TextAsset::RegisterType(registry);
    AudioClip::RegisterType(registry);
    AudioSource::RegisterType(registry);
    RegisterPresentationTypes(registry);
    RegisterUITypes(registry);
    RegisterAnimationTypes(registry);
}

} // namespace Engine
