// What the sound module (colourtoy-sound, the OpenAL device) offers the program that loads it.
// Unused where engine_openal is linked into a program directly.
#include "Engine/Audio/AudioBackendSelection.h"
#include "Engine/BackendModules/ModuleEntries.h"

extern "C" COLOURTOY_MODULE_ENTRY bool colourtoy_sound_module_install() { return Engine::InstallDeviceAudio(); }
