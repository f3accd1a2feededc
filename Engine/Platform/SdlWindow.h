#pragma once
// The game's window (SDL2) with an OpenGL 3.3 core context. Window events become engine
// events: closing quits the application, minimising or losing focus pauses it, restoring or
// regaining focus resumes it, resizing sets the screen size. Pointer (mouse or finger) and
// key events are queued for the input back-end.

#include "Engine/Input/InputEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WindowSettings {
    /// Window title; the application's product name when empty.
    std::string title;
    int32_t width = 1280;
    int32_t height = 720;
    bool resizable = true;
    /// Waits for the display's refresh when presenting (where the display supports it).
    bool vsync = true;
    /// Presents at most this many frames per second (0: no cap).
    int32_t frameCap = 60;
    /// Opens the window without showing it (off-screen drawing, benchmarks).
    bool hidden = false;
    /// Samples per pixel of the window's framebuffer (anti-aliasing); 0 for none. Falls back to
    /// none when the driver refuses.
    int32_t multisamples = 4;
};

class SdlWindow {
public:
    /// Opens a window and its GL context; none (with the reason logged) when that fails,
    /// for instance when there is no display.
    static std::shared_ptr<SdlWindow> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Handles every pending window event now (idempotent; call once or more per frame).
    void PumpEvents();
    /// Keep pointer and key events for TakeInputEvents (off by default: nobody reads them).
    void SetCollectInput(bool collect) { m_collectInput = collect; }
    /// Moves the queued pointer and key events, in order, into `out`.
    void TakeInputEvents(std::vector<InputEvent>& out);

    /// Shows the drawn frame, then waits to keep under the frame cap.
    void Present();
    void MakeCurrent();
    /// Drawable size in pixels.
    int32_t width() const;
    int32_t height() const;

private:
    SdlWindow() = default;
    void Handle(const void* sdlEvent);
    struct Impl;
    std::unique_ptr<Impl> m;
    std::vector<InputEvent> m_input;
    bool m_collectInput = false;
};

} // namespace Engine
