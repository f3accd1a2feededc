/*
 * Steps frames of 0.02 s and checks how a source's playing state, position and gain respond. The
 * fixture gives each AudioSourceTest one source holding a one-second mono clip that has not been
 * started; the tests then call Play, Pause or Stop, or toggle the component, and read the state
 * back. One-shots and the final gain are not read from the source, so those are asked of the audio
 * back-end.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/Null/NullAudioBackend.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AudioSourceTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        oneSecond = AudioClip::Create("beep", 22050, 1, 22050);
        host = GameObject::Create("Speaker");
        source = host->AddComponent<AudioSource>();
        // Assigned after AddComponent has already enabled the source, so play-on-awake found no
        // clip and the source is still silent when a test begins.
        source->SetClip(oneSecond.get());
    }
    std::unique_ptr<AudioClip> oneSecond;
    GameObject* host = nullptr;
    AudioSource* source = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, ClipPlaysForItsLengthScaledByPitch)
{
    struct Case {
        float pitch;
        int framesStillPlaying; // 0.02 s frames
    };
    // The one-second clip lasts 1 / pitch seconds, that is 50, 25 or 100 frames. Each count stops
    // one frame short, and the two further steps cross the end.
    for (const Case& c : {Case{1.0f, 49}, Case{2.0f, 24}, Case{0.5f, 99}}) {
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        Step(c.framesStillPlaying);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        Step(2);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying)
{
    source->SetLoop(true);
    source->Play();
    // 60 frames are 1.2 s, so the one-second clip has wrapped once and stands at 0.2 s.
    Step(60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, PauseStopAndTheListenerPauseHoldOrRewindThePosition)
{
    source->Play();
    Step(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(100);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);

    AudioListener::SetPause(true);
    Step(100);
    EXPECT_TRUE(source->isPlaying()) << "the global pause does not stop sources";
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    AudioListener::SetPause(false);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TimingFollowsRealTimeNotTheGameClock)
{
    runtime().SetTimeScale(0);
    source->Play();
    // 51 frames are 1.02 s of real time, past the clip's end although game time stands still.
    Step(51);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundAlongsideWithoutCountingAsPlaying)
{
    auto shortClip = AudioClip::Create("tick", 2205, 1, 22050); // 0.1 s
    source->PlayOneShot(shortClip.get());
    source->PlayOneShot(shortClip.get(), 0.5f);
    auto& backend = AudioSystem::Get().backend();
    EXPECT_FALSE(source->isPlaying());
    Step(1);
    EXPECT_EQ(backend.ActiveOneShots(1), 2);
    Step(5);
    EXPECT_EQ(backend.ActiveOneShots(1), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops)
{
    // Toggling the object enables the source again, this time with a clip to start.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetPlayOnAwake(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, VolumesAreClampedAndTheListenerScalesThem)
{
    auto backend = std::make_unique<NullAudioBackend>();
    // UseBackend takes ownership, so this pointer is the test's way to query the back-end
    // afterwards.
    NullAudioBackend* null = backend.get();
    AudioSystem::UseBackend(std::move(backend));
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(null->EffectiveGain(1), 0.25f);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST(AudioClipTest, RejectsFormatsWithoutSamplesAndMismatchedData)
{
    EXPECT_EQ(AudioClip::Create("x", 0, 1, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("x", 10, 0, 44100), nullptr);
    auto clip = AudioClip::Create("x", 4, 2, 8);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Four frames of two channels need 4 * 2 = 8 values, so 4 are refused.
    EXPECT_FALSE(clip->SetData(std::vector<float>(4)));
    EXPECT_TRUE(clip->SetData(std::vector<float>(8)));
}
