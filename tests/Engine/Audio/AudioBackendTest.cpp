/*
 * Holds the silent back-end and the OpenAL one to the same rules for voices, and checks how one of
 * them is chosen. Back-ends are driven directly through voice numbers, while the selection and
 * pause tests go through AudioSource and AudioListener, with time moved on by Step. Tests that
 * need a device skip themselves when none opens.
 */
#include "Engine/Audio/AudioBackendSelection.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/Null/NullAudioBackend.h"
#include "Engine/Audio/OpenAL/OpenALAudioBackend.h"

#include "support/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Engine;

namespace {

class AudioBackendTest : public Testing::EngineTest {
protected:
    /// The sound library reads its driver list once per process: its silent output is chosen
    /// before the first device opens (unless the caller chose), so machines without a sound
    /// card still run the device tests.
    void SetUp() override
    {
        setenv("ALSOFT_DRIVERS", "null", 0);
        EngineTest::SetUp();
    }
    // Gives null when no device opens and puts the reason in why, which the callers show as they
    // skip.
    static std::unique_ptr<OpenALAudioBackend> OpenDevice(std::string& why) { return OpenALAudioBackend::Open(&why); }
};

/// The state every back-end must keep the same way, whatever it plays on.
void ExpectSameStates(AudioBackend& backend, const AudioClip& clip)
{
    const auto voice = backend.CreateVoice();
    EXPECT_NE(voice, 0u);
    EXPECT_FALSE(backend.IsPlaying(voice));
    backend.Play(voice, clip);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Pause(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_TRUE(backend.IsPaused(voice));
    backend.Resume(voice);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.SetListenerPaused(true);
    EXPECT_TRUE(backend.IsPlaying(voice)) << "the global pause holds sounds without ending them";
    // Pausing and resuming one voice under the global pause must leave it counted as playing,
    // since the two kinds of pause are kept apart.
    backend.Pause(voice);
    backend.Resume(voice);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.SetListenerPaused(false);
    EXPECT_TRUE(backend.IsPlaying(voice));
    // A one-shot is counted apart from the voice's own clip, and the single Stop below ends both.
    backend.PlayOneShot(voice, clip, 0.5f);
    EXPECT_EQ(backend.ActiveOneShots(voice), 1);
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.ActiveOneShots(voice), 0);
    EXPECT_EQ(backend.Position(voice), 0.0f);
    backend.DestroyVoice(voice);
}

} // namespace

TEST_F(AudioBackendTest, WithoutASoundDeviceTheSilentBackEndIsChosenWithOneNotice)
{
    // The null stands for a device that did not open: the result is false and the given reason
    // becomes part of the notice.
    EXPECT_FALSE(InstallAudioBackend(nullptr, "no sound device could be opened"));
    EXPECT_EQ(log().Count(LogType::Log, "Audio: no sound device could be opened; playing silently"), 1) << log().Dump();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&AudioSystem::Get().backend()), nullptr);

    // Whatever the machine has, choosing never fails and leaves a working back-end.
    log().Clear();
    const bool device = InstallDeviceAudio();
    // Either outcome is accepted, but the notice has to match it: none with a device, exactly one
    // without.
    EXPECT_EQ(log().CountContaining(LogType::Log, "playing silently"), device ? 0 : 1);
    auto clip = AudioClip::Create("tick", 4410, 1, 44100);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
}

TEST_F(AudioBackendTest, BothBackEndsKeepTheSameStates)
{
    // The clip lasts 44100 / 44100 = 1 s, long enough not to run out on a real device while the
    // states are checked.
    auto clip = AudioClip::Create("tone", 44100, 1, 44100);
    NullAudioBackend silent;
    // The silent back-end goes first, so it is checked even on machines where the rest is skipped.
    ExpectSameStates(silent, *clip);
    std::string why;
    auto device = OpenDevice(why);
    if (!device)
        GTEST_SKIP() << "no sound device: " << why;
    ExpectSameStates(*device, *clip);
}

TEST_F(AudioBackendTest, OnTheDeviceASoundEndsWhenItHasPlayedOutAtItsPitch)
{
    std::string why;
    auto device = OpenDevice(why);
    if (!device)
        GTEST_SKIP() << "no sound device: " << why;
    auto clip = AudioClip::Create("short", 8820, 1, 44100); // 0.2 s
    const auto voice = device->CreateVoice();
    device->SetPitch(voice, 2);
    device->Play(voice, *clip);
    EXPECT_TRUE(device->IsPlaying(voice));
    // The device plays in real time, so the test has to wait. At pitch 2 the 0.2 s clip takes 0.1
    // s, which leaves 0.3 s to spare.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(device->IsPlaying(voice));
    device->DestroyVoice(voice);
}

TEST_F(AudioBackendTest, TheListenerPauseOutlivesSceneLoadsAndHoldsNewSources)
{
    AudioListener::SetPause(true);
    runtime().ResetActiveScene("Next");
    Step();
    EXPECT_TRUE(AudioListener::pause());
    auto clip = AudioClip::Create("late", 22050, 1, 22050);
    auto* source = GameObject::Create("Late")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    // At 0.02 s a step this is 2 s, twice the length of the 1 s clip, so a source that was not
    // held would have ended by now.
    Step(100);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f) << "held from the start";
    AudioListener::SetPause(false);
    Step(10);
    // Ten steps of 0.02 s make 0.2 s, counted from the release of the pause and not from Play.
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}
