// Needs a display (see ScreenshotTest.cpp); skipped without one.
#include "Engine/Input/Input.h"
#include "Engine/Rendering/GL/GLPresentation.h"

#include "support/EngineTest.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The engine calls the recorder without any link to the fixture, so the running test's list is
// reached through this pointer. It is set in SetUp and cleared in TearDown.
std::vector<std::string>* g_calls = nullptr;

struct AppRecorder : MonoBehaviour {
    void OnApplicationPause(bool paused) override { g_calls->push_back(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { g_calls->push_back("Quit"); }
};

// Puts SDL events into the real queue of a hidden window and checks what the engine makes of them
// in the next Step: application callbacks, screen size or input state.
class WindowEventsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Set before the recorder exists, because its callbacks write through the pointer without
        // checking it.
        g_calls = &calls;
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        WindowSettings settings;
        settings.width = 400;
        settings.height = 300;
        settings.frameCap = 0;
        settings.vsync = false;
        // Never shown, so never focused: the window system's own focus changes (other test
        // windows opening on the same display) cannot mix with the events pushed here.
        settings.hidden = true;
        if (!InstallWindowedPresentation(settings))
            GTEST_SKIP() << "no window or GL context: " << log().Dump();
        GameObject::Create("App")->AddComponent<AppRecorder>();
        Step(2); // whatever the window system says on opening
        calls.clear();
    }
    void TearDown() override
    {
        // The base class goes first, so a callback made while the engine shuts down still finds
        // the list.
        EngineTest::TearDown();
        g_calls = nullptr;
    }
    // SDL copies the event into its queue, so the local may go out of scope; nothing happens until
    // a Step reads the queue.
    static void PushWindowEvent(Uint8 kind)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    std::vector<std::string> calls;
};

TEST_F(WindowEventsTest, FocusAndMinimiseBecomePauseAndRestoreResume)
{
    // Both events wait in the queue and are handled by the same Step.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); // already paused: no second call
    Step();
    EXPECT_TRUE(Application::isPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(calls, (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(WindowEventsTest, ClosingTheWindowQuitsTheApplication)
{
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Step();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(calls, std::vector<std::string>{"Quit"});
}

TEST_F(WindowEventsTest, ResizingTheWindowResizesTheScreen)
{
    // The presentation made its GL context current on its window, which is how the test gets at
    // the handle.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Screen::width(), 400);
    SDL_SetWindowSize(window, 300, 500);
    // The display server answers in its own time.
    for (int frame = 0; frame < 200 && Screen::width() != 300; ++frame) {
        // At most 200 rounds of 5 ms, about a second plus the frames; the Step is what takes in
        // the resize event.
        SDL_Delay(5);
        Step();
    }
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    EXPECT_TRUE(calls.empty()) << "a resize neither pauses nor quits";
}

TEST_F(WindowEventsTest, MouseAndKeysReachTheInputFacadeWithTheOriginAtTheBottom)
{
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20; // from the top
    SDL_PushEvent(&down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    const Vector3 p = Input::mousePosition();
    EXPECT_NEAR(p.x, 10.0f * Screen::width() / 400.0f, 1e-3f);
    // SDL counts y from the top and Input from the bottom: on a screen 300 high, 20 becomes 280.
    // Scaling by the screen size covers displays with more pixels than window units.
    EXPECT_NEAR(p.y, Screen::height() - 20.0f * Screen::height() / 300.0f, 1e-3f);

    // Copying the press keeps the button and position, so just the type has to change.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&up);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // No key-up was sent, so Escape must remain held after the frame in which it went down.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "still held";
}

} // namespace
