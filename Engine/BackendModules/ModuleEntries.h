#pragma once
// The entry points of the back-end modules, by the names the loader looks them up with. A module
// is built from a back-end library's objects; the engine core it calls into is the program's own
// (the program exports its symbols), so there is one runtime, one registry and one log.

#include "Engine/Platform/SdlWindow.h"

#define COLOURTOY_MODULE_ENTRY __attribute__((visibility("default")))

namespace Engine::BackendModules {

/// colourtoy-window: opens the window, its input and the GL renderer (InstallWindowedPresentation).
using WindowEntry = bool (*)(const WindowSettings* settings);
inline constexpr const char* kWindowModule = "colourtoy-window";
inline constexpr const char* kWindowEntry = "colourtoy_window_module_install";

/// colourtoy-sound: opens the sound device or falls back to silence (InstallDeviceAudio).
using SoundEntry = bool (*)();
inline constexpr const char* kSoundModule = "colourtoy-sound";
inline constexpr const char* kSoundEntry = "colourtoy_sound_module_install";

} // namespace Engine::BackendModules

extern "C" {
COLOURTOY_MODULE_ENTRY bool colourtoy_window_module_install(const Engine::WindowSettings* settings);
COLOURTOY_MODULE_ENTRY bool colourtoy_sound_module_install();
}
