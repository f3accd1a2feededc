// The start-up choices of a program that loads its back-ends as modules: the same functions
// engine_gl and engine_openal define, each loading its module first.
#include "Engine/Audio/AudioBackendSelection.h"
#include "Engine/BackendModules/ModuleEntries.h"
#include "Engine/BackendModules/ModuleLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/GL/GLPresentation.h"

#include <string>

namespace Engine {

bool InstallWindowedPresentation(const WindowSettings& settings)
{
    std::string why;
    const auto install = reinterpret_cast<BackendModules::WindowEntry>(
        BackendModules::FindEntry(BackendModules::kWindowModule, BackendModules::kWindowEntry, why));
    if (!install) {
        Log::Error("Window: " + why);
        return false;
    }
    return install(&settings);
}

bool InstallDeviceAudio()
{
    std::string why;
    const auto install = reinterpret_cast<BackendModules::SoundEntry>(
        BackendModules::FindEntry(BackendModules::kSoundModule, BackendModules::kSoundEntry, why));
    if (!install)
        return InstallAudioBackend(nullptr, why.c_str());
    return install();
}

} // namespace Engine
