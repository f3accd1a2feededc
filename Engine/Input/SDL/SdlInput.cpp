/*
 * Delivers what the game window collects: construction switches collecting on, and Poll pumps the
 * window before taking its events.
 */
#include "Engine/Input/SDL/SdlInput.h"

#include "Engine/Platform/SdlWindow.h"

namespace Engine {

SdlInput::SdlInput(std::shared_ptr<SdlWindow> window) : m_window(std::move(window))
{
    if (m_window)
        m_window->SetCollectInput(true);
}

void SdlInput::Poll(double, std::vector<InputEvent>& out)
{
    if (!m_window)
        return;
    m_window->PumpEvents();
    m_window->TakeInputEvents(out);
}

} // namespace Engine
