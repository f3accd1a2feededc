#include "Engine/Assets/Resources.h"
#include "Engine/Audio/AudioClip.h"
#include "support/EngineTest.h"

#include <cstring>
#include <string>

using namespace Engine;

namespace {

// A mono 16-bit PCM WAV file of `frames` samples at `rate`.
std::string Wav(int32_t frames, int32_t rate)
{
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    std::string out = "RIFF" + u32(36 + dataBytes) + "WAVE";
    out += "fmt " + u32(16) + u16(1) + u16(1) + u32(static_cast<uint32_t>(rate)) +
           u32(static_cast<uint32_t>(rate) * 2) + u16(2) + u16(16);
    out += "data" + u32(dataBytes);
    for (int32_t i = 0; i < frames; ++i)
        out += u16(static_cast<uint16_t>(i % 2 ? 16384 : 0));
    return out;
}

class AudioClipFileTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AudioClip::InstallResourceLoaders();
        Resources::SetRoots({root.path()});
    }
    Testing::TempDir root;
};

} // namespace

TEST_F(AudioClipFileTest, WavFilesLoadFromTheResourcesFolderWithTheirFormat)
{
    Testing::WriteFile(root.path() + "/Sounds/Click.wav", Wav(800, 8000));
    AudioClip* clip = Resources::Load<AudioClip>("Sounds/Click");
    ASSERT_NE(clip, nullptr) << log().Dump();
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->samples(), 800);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    ASSERT_EQ(clip->data().size(), 800u);
    EXPECT_NEAR(clip->data()[1], 0.5f, 1e-3f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Click"), clip) << "cached";

}

TEST_F(AudioClipFileTest, UnreadableSoundIsLoggedWithItsPathAndLoadsNothing)
{
    Testing::WriteFile(root.path() + "/Sounds/Broken.wav", "RIFF not really a wave file");
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Sounds/Broken.wav: cannot be read as a sound"), 1) << log().Dump();
}
