/*
 * Window, renderer and input are built in that order on one shared window, and nothing is
 * installed until the renderer reports ok, so a failure leaves the installed renderer, input and
 * headless flag untouched.
 */
#include "Engine/Rendering/GL/GLPresentation.h"

#include "Engine/Core/Application.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/SDL/SdlInput.h"
#include "Engine/Rendering/GL/GLRenderer.h"
#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

bool InstallWindowedPresentation(const WindowSettings& settings)
{
    std::shared_ptr<SdlWindow> window = SdlWindow::Open(settings);
    if (!window)
        return false;
    auto renderer = std::make_unique<GLRenderer>(window);
    if (!renderer->ok())
        return false;
    RenderSystem::Install(std::move(renderer));
    InputSystem::Install(std::make_unique<SdlInput>(window));
    Application::SetHeadless(false);
    return true;
}

} // namespace Engine
