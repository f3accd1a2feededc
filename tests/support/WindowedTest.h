#pragma once
// Fixture for tests that need a real window and GL context: skips cleanly when there is no
// display. Include from exactly one file of a test executable, because it also tells the leak
// checker about the system GL stack.

#include "Engine/Rendering/GL/GLPresentation.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <string>

// The system's GL driver, its loader and the desktop bus keep small allocations until the
// process ends; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libepoxy.so\nleak:_dri.so\nleak:libgallium\nleak:libGLX_mesa.so\nleak:libLLVM\n";
}

namespace Testing {

class WindowedTest : public EngineTest {
protected:
    /// Opens a fixed-size window with no frame cap; false (and the test skipped) without one.
    bool OpenWindow(const std::string& title, int32_t width = 320, int32_t height = 240)
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            skipReason = "no display";
            return false;
        }
        Engine::WindowSettings settings;
        settings.title = title;
        settings.width = width;
        settings.height = height;
        settings.resizable = false;
        settings.frameCap = 0;
        settings.vsync = false;
        if (!Engine::InstallWindowedPresentation(settings)) {
            skipReason = "no window or GL context: " + log().Dump();
            return false;
        }
        log().Clear();
        return true;
    }
    std::string skipReason;
};

} // namespace Testing
