#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Assets/AssetTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Reflection/CoreTypes.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/UI/UITypes.h"

namespace Engine {

// One entry per subsystem, each registering its classes and its file kinds. The order matters
// only where one subsystem's classes derive from or name another's.
void RegisterEngineTypes(TypeRegistry& registry)
{
    RegisterCoreTypes(registry);
    RegisterAssetTypes(registry);
    RegisterAudioTypes(registry);
    RegisterRenderingTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterUITypes(registry);
    RegisterAnimationTypes(registry);
}

} // namespace Engine
