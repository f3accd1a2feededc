/*
 * Writes real sound files with libsndfile into a scratch resource root and checks the clips that
 * come back. The fixture installs Resources and points it at that root before each test, so a test
 * writes a file under Sounds and then asks for it by its path without the extension. One test
 * follows good files through decoding, caching and playback; the other checks the error logged
 * where there is no clip.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

#include "support/EngineTest.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>

using namespace Engine;

namespace {

/// Writes `frames` frames of a 440 Hz tone in the given container.
void WriteTone(const std::string& path, int format, int32_t channels, int32_t rate, int32_t frames)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // Samples are interleaved: frame i of channel c sits at i * channels + c, and each channel
    // carries the same tone.
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (int32_t i = 0; i < frames; ++i)
        for (int32_t c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] =
                0.5f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / static_cast<float>(rate));
    sf_writef_float(f, samples.data(), frames);
    sf_close(f);
}

class AudioClipFileTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Resources::Install();
        root = dataDir() + "/res";
        std::filesystem::create_directories(root + "/Sounds");
        Resources::SetRoots({root});
    }
    std::string root;
};

} // namespace

TEST_F(AudioClipFileTest, WavAndOggFilesDecodeIntoClips)
{
    WriteTone(root + "/Sounds/beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 11025);
    WriteTone(root + "/Sounds/music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 44100);

    auto* beep = Resources::Load<AudioClip>("Sounds/beep");
    ASSERT_NE(beep, nullptr) << log().Dump();
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_EQ(beep->channels(), 1);
    EXPECT_EQ(beep->frequency(), 22050);
    EXPECT_EQ(beep->samples(), 11025);
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    ASSERT_EQ(beep->data().size(), 11025u);
    // Frame 10 lies 10 / 22050 s into the tone; the tolerance leaves room for rounding to 16 bits.
    const float expected = 0.5f * std::sin(2 * 3.14159265f * 440 * 10 / 22050.0f);
    EXPECT_NEAR(beep->data()[10], expected, 1e-3f);
    // The backslash spelling must lead to the same pointer, so separators are evened out before
    // the cache lookup.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds\\beep"), beep) << "cached";

    auto* music = Resources::Load<AudioClip>("Sounds/music");
    ASSERT_NE(music, nullptr) << log().Dump();
    EXPECT_EQ(music->channels(), 2);
    EXPECT_NEAR(music->length(), 1.0f, 0.01f);

    // A loaded clip plays for its length on the silent back-end.
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(beep);
    source->Play();
    // 24 frames of 0.02 s make 0.48 s, just short of the 0.5 s clip; two more reach 0.52 s.
    Step(24);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipFileTest, FilesThatAreNotSoundAreReportedAndGiveNoClip)
{
    // The file exists under a known extension, so the lookup succeeds and the failure comes from
    // decoding.
    Testing::WriteFile(root + "/Sounds/fake.wav", "this is not a sound");
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/fake"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Sounds/fake.wav: cannot be read: Format not recognised"), 1)
        << log().Dump();
    EXPECT_EQ(AudioClip::LoadFile(root + "/Sounds/missing.ogg", "missing"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "missing.ogg: cannot be read"), 1);
}
