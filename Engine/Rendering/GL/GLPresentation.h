#pragma once
// Start-up choices of the presentation back-ends.

#include "Engine/Platform/SdlWindow.h"

#include <string>

namespace Engine {

/// Opens the game window with the OpenGL renderer and window input in the current runtime.
/// False (with the reason logged) when no window or GL context can be had.
bool InstallWindowedPresentation(const WindowSettings& settings);

/// No window: the recording null renderer, and input from `inputScriptPath` (none when empty).
void InstallHeadlessPresentation(const std::string& inputScriptPath = "");

} // namespace Engine
