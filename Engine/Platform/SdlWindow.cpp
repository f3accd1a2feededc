/*
 * Wraps an SDL window and its GL context, and turns SDL's event queue into engine calls and input
 * records. Open fills the handles in Impl, which the other methods use without checking, so a
 * window reaches callers only once both handles exist. PumpEvents passes each queued event to
 * Handle, which acts at once on quit, pause and size changes but stores pointer and key events in
 * m_input until TakeInputEvents collects them. Present ends a frame and does the pacing.
 */
#include "Engine/Platform/SdlWindow.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

KeyCode FromSdlKey(SDL_Keycode k)
{
    // SDL's codes for letters and digits are their ASCII values (SDLK_a is 97), so the plain cast
    // relies on KeyCode numbering these keys the same way.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
        return static_cast<KeyCode>(k);
    switch (k) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this key, so it acts as Escape.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3; here right comes before middle. Other buttons
// give -1, which Handle uses to drop the event.
int32_t FromSdlButton(uint8_t b)
{
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int32_t frameCap = 60;
    // Performance counter value at the end of the last Present; 0 until the first one, which
    // therefore never waits.
    uint64_t lastPresent = 0;
};

std::shared_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before create runs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const std::string title = settings.title.empty() ? Application::productName() : settings.title;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<SdlWindow> self(new SdlWindow());
    self->m = std::make_unique<Impl>();
    self->m->frameCap = settings.frameCap;
    // Smooth edges where the driver offers it; a plain framebuffer otherwise.
    auto create = [&](int samples) {
        // The sample count is part of the window's pixel format, so each attempt sets it first and
        // then builds a new window. When only the context fails, the window is destroyed and its
        // pointer cleared, leaving nothing behind for the next attempt.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        self->m->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.width, settings.height, flags);
        if (!self->m->window)
            return false;
        self->m->context = SDL_GL_CreateContext(self->m->window);
        if (self->m->context)
            return true;
        SDL_DestroyWindow(self->m->window);
        self->m->window = nullptr;
        return false;
    };
    // With multisamples at 4 this tries 4 samples and, if refused, create(0) below; with 0 the
    // first attempt is skipped and nothing is logged about anti-aliasing.
    const bool smooth = settings.multisamples > 0 && create(settings.multisamples);
    if (settings.multisamples > 0 && !smooth)
        Log::Message(fmt::format("The window opens without anti-aliasing: {}", SDL_GetError()));
    if (!smooth && !create(0)) {
        Log::Error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_GL_MakeCurrent(self->m->window, self->m->context);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // Sets the size now, so that it is right before any size event has been handled.
    Screen::SetSize(self->width(), self->height());
    return self;
}

SdlWindow::~SdlWindow()
{
    if (!m)
        return;
    // The context goes before the window it was created for.
    if (m->context)
        SDL_GL_DeleteContext(m->context);
    if (m->window)
        SDL_DestroyWindow(m->window);
    // The video subsystem stays up: shutting it unloads the GL driver, and a later window
    // would load it again for nothing.
}

int32_t SdlWindow::width() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m->window, &w, &h);
    return w;
}

int32_t SdlWindow::height() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m->window, &w, &h);
    return h;
}

void SdlWindow::MakeCurrent() { SDL_GL_MakeCurrent(m->window, m->context); }

void SdlWindow::PumpEvents()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(&e);
}

void SdlWindow::Handle(const void* sdlEvent)
{
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    const float h = static_cast<float>(height());
    const float w = static_cast<float>(width());
    // Window coordinates are points; the engine counts drawable pixels from the bottom.
    int winW = 1, winH = 1;
    SDL_GetWindowSize(m->window, &winW, &winH);
    // With a 1280x720 window drawn at 2560x1440 both factors are 2, so a mouse at (100, 10)
    // becomes (200, 1420). The max calls prevent a division by zero.
    const float sx = w / static_cast<float>(std::max(winW, 1)), sy = h / static_cast<float>(std::max(winH, 1));
    auto push = [this](const InputEvent& ev) {
        if (m_collectInput)
            m_input.push_back(ev);
    };
    switch (e.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        // A window given up while opening may still have events queued.
        if (e.window.windowID != 0 && e.window.windowID != SDL_GetWindowID(m->window))
            break;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Minimising can also take the focus away; the check raises the pause once for both
            // events.
            if (!Application::isPaused())
                Application::RaisePause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (Application::isPaused())
                Application::RaisePause(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event's own numbers are in window coordinates, so the drawable size is queried
            // instead.
            Screen::SetSize(width(), height());
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events under this id; the finger cases handle
        // those, and accepting both would queue them twice.
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            InputEvent ev;
            ev.type = InputEvent::Type::PointerMove;
            ev.position = Vector2(e.motion.x * sx, h - e.motion.y * sy);
            push(ev);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && FromSdlButton(e.button.button) >= 0) {
            InputEvent ev;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            ev.position = Vector2(e.button.x * sx, h - e.button.y * sy);
            ev.button = FromSdlButton(e.button.button);
            push(ev);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // The first finger drives the pointer.
        if (e.tfinger.fingerId != 0 && e.type != SDL_FINGERUP)
            break;
        InputEvent ev;
        ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                  : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                           : InputEvent::Type::PointerMove;
        // Finger positions run from 0 to 1 across the window, so they scale by the drawable size
        // directly: (0.25, 0.25) at 1280x720 gives (320, 540).
        ev.position = Vector2(e.tfinger.x * w, (1 - e.tfinger.y) * h);
        ev.touch = true;
        push(ev);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key gives one KeyDown, not a stream of them.
        if (e.key.repeat)
            break;
        InputEvent ev;
        ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = FromSdlKey(e.key.keysym.sym);
        if (ev.key != KeyCode::None)
            push(ev);
        break;
    }
    default:
        break;
    }
}

void SdlWindow::TakeInputEvents(std::vector<InputEvent>& out)
{
    // Appends, so events already in the caller's list stay ahead of these.
    out.insert(out.end(), m_input.begin(), m_input.end());
    m_input.clear();
}

void SdlWindow::Present()
{
    SDL_GL_SwapWindow(m->window);
    if (m->frameCap <= 0)
        return;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    // Ticks per frame: a 1,000,000 Hz counter capped at 60 gives 16666. If 10000 have passed since
    // the last Present, the remaining 6666 become a 6 ms delay, rounded down.
    const uint64_t frame = freq / static_cast<uint64_t>(m->frameCap);
    const uint64_t now = SDL_GetPerformanceCounter();
    if (m->lastPresent && now - m->lastPresent < frame)
        SDL_Delay(static_cast<Uint32>((frame - (now - m->lastPresent)) * 1000 / freq));
    // Read again after the delay, so the next interval starts when this wait ended.
    m->lastPresent = SDL_GetPerformanceCounter();
}

} // namespace Engine
