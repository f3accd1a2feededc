/*
 * Checks that sound sources follow the game manager's volume settings and that background music
 * starts and stops along with a component. StartGameWithMusic builds the manager and its music
 * source, and MakeCopier builds a source with a copier that scales one of the two volumes by a
 * factor. Volume changes reach enabled copiers through the manager's queue, so a frame is stepped
 * between a change and its check. Enabling a copier or a music component acts at once and needs no
 * step.
 */
#include "Brantel/Audio/Components/CopyBackgroundVolume.h"
#include "Brantel/Audio/Components/CopyGlobalEffectVolume.h"
#include "Brantel/Audio/Components/StartStopBackgroundMusic.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"

#include "support/BrantelTest.h"

using namespace Brantel::Audio::Components;
using Brantel::GameStructure::GameManager;
using Engine::AudioSource;
using Engine::GameObject;
using Mode = StartStopBackgroundMusic::ModeType;

namespace {

class VolumeAndMusicTest : public Testing::BrantelTest {
protected:
    /// A game manager whose object carries the background music source, playing a looped clip.
    GameManager* StartGameWithMusic()
    {
        // One second of mono sound. The fixture keeps ownership, as the source is handed a bare
        // pointer, so the clip has to live as long as the source may play it.
        m_clip = Engine::AudioClip::Create("Tune", 44100, 1, 44100);
        // Start-up of the components waits for the end of the batch, so the manager wakes with its
        // source and settings already in place.
        runtime().BeginBatch();
        GameObject* object = GameObject::Create("GameManager");
        auto* music = object->AddComponent<AudioSource>();
        music->SetClip(m_clip.get());
        music->SetLoop(true);
        // Keeps the source silent until a component starts it; the music test relies on this when
        // it checks that nothing plays at first.
        music->SetPlayOnAwake(false);
        auto* gm = object->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        runtime().EndBatch();
        return gm;
    }

    template <class T>
    static std::pair<T*, AudioSource*> MakeCopier(float multiplier)
    {
        GameObject* object = GameObject::Create("Sound");
        auto* source = object->AddComponent<AudioSource>();
        auto* copier = object->AddComponent<T>();
        copier->Multiplier = multiplier;
        // The factor is a field, so a copier made in code applies it from its next enable.
        copier->SetEnabled(false);
        copier->SetEnabled(true);
        return {copier, source};
    }

private:
    std::unique_ptr<Engine::AudioClip> m_clip;
};

TEST_F(VolumeAndMusicTest, CopiersApplyTheCurrentVolumeAndFollowChangesWhileEnabled)
{
    GameManager* gm = StartGameWithMusic();
    gm->SetEffectAudioVolume(0.8f);
    gm->SetBackGroundAudioVolume(0.6f);
    auto [effects, effectSource] = MakeCopier<CopyGlobalEffectVolume>(0.5f);
    auto [background, backgroundSource] = MakeCopier<CopyBackgroundVolume>(2);
    // 0.8 * 0.5 = 0.4, applied as soon as the copier is enabled, with no frame stepped.
    EXPECT_FLOAT_EQ(effectSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(backgroundSource->volume(), 1.0f) << "1.2, clamped by the source";

    gm->SetEffectAudioVolume(0.2f);
    gm->SetBackGroundAudioVolume(0.3f);
    Step(); // the game manager announces changes through its queue
    // 0.2 * 0.5 = 0.1 for effects and 0.3 * 2 = 0.6 for the background, this time below the clamp.
    EXPECT_FLOAT_EQ(effectSource->volume(), 0.1f);
    EXPECT_FLOAT_EQ(backgroundSource->volume(), 0.6f);

    effects->SetEnabled(false);
    gm->SetEffectAudioVolume(0.6f);
    Step();
    EXPECT_FLOAT_EQ(effectSource->volume(), 0.1f) << "disabled: not following";
    effects->SetEnabled(true);
    // 0.6 * 0.5 = 0.3. The change was missed while disabled, so enabling has to read the volume
    // afresh and not wait for the next announcement.
    EXPECT_FLOAT_EQ(effectSource->volume(), 0.3f) << "enabled again: the current volume at once";
}

TEST_F(VolumeAndMusicTest, WithoutAGameManagerNothingHappens)
{
    auto [copier, source] = MakeCopier<CopyBackgroundVolume>(0.5f);
    // The source keeps its full volume. A copier that applied its factor without a manager would
    // have set 0.5.
    EXPECT_FLOAT_EQ(source->volume(), 1);
    // Runs both the enabling and the disabling side with no manager to ask for a music source.
    GameObject::Create("Music")->AddComponent<StartStopBackgroundMusic>()->SetEnabled(false);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    GameObject::Create("Silent")->AddComponent<CopyGlobalEffectVolume>(); // no source of its own
}

TEST_F(VolumeAndMusicTest, MusicStartsAndStopsWithTheComponent)
{
    GameManager* gm = StartGameWithMusic();
    AudioSource* music = gm->BackGroundAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isPlaying());

    auto* player = GameObject::Create("Menu")->AddComponent<StartStopBackgroundMusic>();
    EXPECT_TRUE(music->isPlaying()) << "Enable = Play by default";
    player->SetEnabled(false);
    EXPECT_TRUE(music->isPlaying()) << "Disable = None by default";

    GameObject* quiet = GameObject::Create("QuietScene");
    runtime().BeginBatch();
    auto* stopper = quiet->AddComponent<StartStopBackgroundMusic>();
    // The modes are set inside the batch because the first enable happens when it ends. Set later,
    // they would miss it, and the default Play would leave the music running.
    stopper->Enable = Mode::Stop;
    stopper->Disable = Mode::Play;
    runtime().EndBatch();
    EXPECT_FALSE(music->isPlaying());
    // A frame later the music is still off, so nothing starts it again in the meantime.
    Step();
    EXPECT_FALSE(music->isPlaying());
    // With Disable set to Play, switching this component off brings the music back.
    stopper->SetEnabled(false);
    EXPECT_TRUE(music->isPlaying());
}

} // namespace
