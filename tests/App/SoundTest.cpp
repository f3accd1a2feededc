/*
 * Checks the switch that silences the whole game and the buttons that control one music source.
 * The switch works on the global pause flag of AudioListener, which outlasts a scene load, so each
 * new switch has to start from that flag and not from an assumed "on". The music buttons act on
 * the source found on their own object.
 */
#include "App/PauseAudio.h"
#include "App/SoundManager.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"

#include "AppTest.h"

using namespace Engine;

namespace {

class SoundTest : public AppTest {
protected:
    // Makes a mono clip at 8000 samples a second, so 10 seconds become 80000 samples. The runtime
    // takes ownership, and the pointer returned must not be deleted by the test.
    AudioClip* MakeClip(const char* name, float seconds)
    {
        std::unique_ptr<AudioClip> clip = AudioClip::Create(name, static_cast<int32_t>(seconds * 8000), 1, 8000);
        return static_cast<AudioClip*>(runtime().AdoptObject(std::move(clip)));
    }
};

TEST_F(SoundTest, TheSoundSwitchTogglesTheGlobalPauseAndKeepsItAcrossSceneLoads)
{
    // Stands in for scene files: "Model1" loads as an empty scene and other names fail, so the
    // sound state can't come from anything in the scene.
    runtime().SetSceneLoader([](const std::string& name, Scene&) { return name == "Model1"; });
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    Step();
    ASSERT_FALSE(AudioListener::pause());

    sound->SoundControl();
    EXPECT_TRUE(AudioListener::pause());
    sound->SoundControl();
    EXPECT_FALSE(AudioListener::pause()) << "two presses return to the first state";

    sound->SoundControl();
    ASSERT_TRUE(runtime().LoadSceneNow("Model1"));
    Step();
    EXPECT_TRUE(AudioListener::pause()) << "the sound stays off in the next scene";

    // The earlier switch belonged to the scene that was left. This one is new, yet its first press
    // has to turn the sound on, because the global state is already off.
    auto* again = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    Step();
    again->SoundControl();
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(SoundTest, TheSoundButtonShowsTheStateFromTheStartAndAfterEachPress)
{
    auto on = std::make_unique<Sprite>();
    auto off = std::make_unique<Sprite>();
    Sprite* onSprite = static_cast<Sprite*>(runtime().AdoptObject(std::move(on)));
    Sprite* offSprite = static_cast<Sprite*>(runtime().AdoptObject(std::move(off)));
    // Builds a button and its switch as a scene would hold them, with the image on one object and
    // the component on another.
    auto make = [&] {
        GameObject* button = GameObject::Create("SoundButton");
        button->AddComponent<Image>();
        auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sound->soundControlButton = button;
        sound->audioOnSprite = onSprite;
        sound->audioOffSprite = offSprite;
        return sound;
    };
    SoundManager* sound = make();
    Image* image = sound->soundControlButton->GetComponent<Image>();
    Step();
    // The right sprite is there after one frame, before any press.
    EXPECT_EQ(image->sprite().get(), onSprite);
    sound->SoundControl();
    EXPECT_EQ(image->sprite().get(), offSprite);
    sound->SoundControl();
    EXPECT_EQ(image->sprite().get(), onSprite);

    sound->SoundControl(); // off, then a new scene's switch starts by showing it off
    SoundManager* next = make();
    Step();
    EXPECT_EQ(next->soundControlButton->GetComponent<Image>()->sprite().get(), offSprite);
}

TEST_F(SoundTest, BackgroundMusicButtonsPlayPauseAndStopItsOwnSource)
{
    AudioClip* music = MakeClip("Music", 10);
    GameObject* go = GameObject::Create("Music");
    auto* source = go->AddComponent<AudioSource>();
    // Keeps the source silent at the start, so that whatever plays later was started by the
    // buttons.
    source->SetPlayOnAwake(false);
    auto* player = go->AddComponent<PauseAudio>();
    player->backgroundMusic = music;
    Step();
    ASSERT_EQ(player->audio(), source);
    // The clip was set on the player and not on the source, so it has to be handed over during the
    // first frame.
    EXPECT_EQ(source->clip().get(), music);
    EXPECT_FALSE(source->isPlaying());

    player->PlayPauseMusic();
    EXPECT_TRUE(source->isPlaying());
    player->PlayPauseMusic();
    EXPECT_FALSE(source->isPlaying());

    // Also a toggle, but it stops where the other one pauses. The source is paused at this point,
    // so the first press plays.
    player->PlayStop();
    EXPECT_TRUE(source->isPlaying());
    player->PlayStop();
    EXPECT_FALSE(source->isPlaying());

    player->PlayMusic();
    EXPECT_TRUE(source->isPlaying());
    player->PauseMusic();
    EXPECT_FALSE(source->isPlaying());
    // Starts the music again so that StopMusic has something to stop; after PauseMusic the check
    // would pass anyway.
    player->PlayMusic();
    player->StopMusic();
    EXPECT_FALSE(source->isPlaying());
}

// An object with a clip but no AudioSource: the buttons must do nothing, and must neither add a
// source nor log an error.
TEST_F(SoundTest, MusicButtonsWithoutASourceDoNothing)
{
    auto* player = GameObject::Create("Music")->AddComponent<PauseAudio>();
    player->backgroundMusic = MakeClip("Music", 1);
    Step();
    player->PlayPauseMusic();
    player->PlayStop();
    player->PlayMusic();
    EXPECT_EQ(player->audio(), nullptr);
    EXPECT_EQ(log().Count(LogType::Error) + log().Count(LogType::Exception), 0) << log().Dump();
}

} // namespace
