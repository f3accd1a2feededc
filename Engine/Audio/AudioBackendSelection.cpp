/*
 * Makes the device or null back-end the current one and tells the caller which it was.
 */
#include "Engine/Audio/AudioBackendSelection.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/Null/NullAudioBackend.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <string>

namespace Engine {

bool InstallAudioBackend(std::unique_ptr<AudioBackend> device, const char* reason)
{
    if (device) {
        AudioSystem::UseBackend(std::move(device));
        return true;
    }
    // A missing device is a message, not an error: the game runs on without sound.
    Log::Message(fmt::format("Audio: {}; playing silently", reason ? reason : "no sound device"));
    AudioSystem::UseBackend(std::make_unique<NullAudioBackend>());
    return false;
}

} // namespace Engine
