// The sound device choice lives with the device back-end so that the headless core never
// links OpenAL; the fallback it uses stays in the core.
#include "Engine/Audio/AudioBackendSelection.h"
#include "Engine/Audio/OpenAL/OpenALAudioBackend.h"

#include <string>

namespace Engine {

bool InstallDeviceAudio()
{
    std::string why;
    std::unique_ptr<AudioBackend> device = OpenALAudioBackend::Open(&why);
    return InstallAudioBackend(std::move(device), why.c_str());
}

} // namespace Engine
