// Needs a display; skipped without one. Focus changes arrive as SDL window events, as from the
// window system.
#include "App/MusicAcrossScenes.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"

// For the window and the leak checker's view of the system GL stack; the window is opened here,
// hidden.
#include "support/WindowedTest.h"

#include <SDL2/SDL.h>

#include <cstdlib>

using namespace Engine;

namespace {

class MusicFocusTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        WindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.frameCap = 0;
        settings.vsync = false;
        // Never shown, so never focused: only the events pushed here change the focus.
        settings.hidden = true;
        if (!InstallWindowedPresentation(settings))
            GTEST_SKIP() << "no window or GL context: " << log().Dump();
        Step(2); // whatever the window system says on opening

        std::unique_ptr<AudioClip> clip = AudioClip::Create("Tune", 10 * 8000, 1, 8000);
        GameObject* go = GameObject::Create("Music");
        music = go->AddComponent<AudioSource>();
        music->SetClip(static_cast<AudioClip*>(runtime().AdoptObject(std::move(clip))));
        music->SetLoop(true);
        music->Play();
        go->AddComponent<MusicAcrossScenes>();
        Step(30);
        ASSERT_TRUE(music->isPlaying());
        ASSERT_GT(music->time(), 0.0f);
    }
    static void Push(Uint8 kind)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    AudioSource* music = nullptr;
};

TEST_F(MusicFocusTest, TheTuneHoldsWhileUnfocusedOrMinimisedAndCarriesOnFromThere)
{
    struct Case {
        Uint8 away, back;
        const char* what;
    };
    for (const Case& c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, "focus"},
                          Case{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, "minimise"}}) {
        SCOPED_TRACE(c.what);
        Push(c.away);
        Step();
        const float held = music->time();
        Step(60);
        EXPECT_FALSE(music->isPlaying());
        EXPECT_FLOAT_EQ(music->time(), held);

        Push(c.back);
        Step(10);
        EXPECT_TRUE(music->isPlaying());
        EXPECT_GT(music->time(), held) << "carries on";
        EXPECT_LT(music->time(), held + 1.0f) << "from where it was, not from the start or ahead";
    }
}

TEST_F(MusicFocusTest, TheSoundSwitchAndAStoppedTuneKeepTheirStateThroughFocusChanges)
{
    // Switched off: back in focus, still silent; switched on again, it goes on from where it was.
    AudioListener::SetPause(true);
    const float muted = music->time();
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Step(5);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step(5);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_FLOAT_EQ(music->time(), muted);
    AudioListener::SetPause(false);
    Step(10);
    EXPECT_GT(music->time(), muted);

    // A tune paused by the game stays paused when the window comes back.
    music->Pause();
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(MusicFocusTest, AGameRunningInTheBackgroundKeepsItsTuneGoing)
{
    Application::SetRunInBackground(true);
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    const float before = music->time();
    Step(30);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->time(), before);
}

} // namespace
