/*
 * Adds the clip and source classes to the registry and ties both file extensions to the same
 * loader, which decodes either format.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry)
{
    AudioClip::RegisterType(registry);
    AudioSource::RegisterType(registry);
    for (const char* extension : {".wav", ".ogg"})
        registry.AddLoader({extension, &typeid(AudioClip), &AudioClip::LoadResource});
}

} // namespace Engine
