// What the window module (colourtoy-window, the SDL window, its input and the GL renderer)
// offers the program that loads it. Unused where engine_gl is linked into a program directly.
#include "Engine/BackendModules/ModuleEntries.h"
#include "Engine/Rendering/GL/GLPresentation.h"

extern "C" COLOURTOY_MODULE_ENTRY bool colourtoy_window_module_install(const Engine::WindowSettings* settings)
{
    return Engine::InstallWindowedPresentation(*settings);
}
