#pragma once
// Start-up choices of the presentation back-ends.

#include "Engine/Platform/SdlWindow.h"
#include "Engine/Rendering/HeadlessPresentation.h"

#include <string>

namespace Engine {

/// Opens the game window with the OpenGL renderer and window input in the current runtime.
/// False (with the reason logged) when no window or GL context can be had. Defined twice: in
/// engine_gl, which opens the window itself, and in engine_modules, which loads the window
/// module first; a program links one of the two.
bool InstallWindowedPresentation(const WindowSettings& settings);

} // namespace Engine
