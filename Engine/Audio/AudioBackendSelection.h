#pragma once
// Start-up choice of the sound back-end.

#include "Engine/Audio/AudioBackend.h"

#include <memory>

namespace Engine {

/// Plays through the sound device (OpenAL Soft) when there is one; otherwise the null back-end
/// keeps state and timing silently, with one logged notice. True when a device is used.
/// Defined in the OpenAL back-end library (engine_openal), which a program using it links.
bool InstallDeviceAudio();

/// Uses `device` when given, else the null back-end with the notice (the choice made by
/// InstallDeviceAudio, open to tests).
bool InstallAudioBackend(std::unique_ptr<AudioBackend> device, const char* reason);

} // namespace Engine
