/*
 * Enabling and disabling each carry out a designer-chosen mode on the one music source owned by
 * the game manager. Both go through Apply, which keeps no state, so several such components can
 * act on the same music and the last one to run decides.
 */
#include "Brantel/Audio/Components/StartStopBackgroundMusic.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Audio::Components {

void StartStopBackgroundMusic::OnEnable() { Apply(Enable); }

void StartStopBackgroundMusic::OnDisable() { Apply(Disable); }

void StartStopBackgroundMusic::Apply(ModeType mode)
{
    const auto* gameManager = GameStructure::GameManager::Instance();
    Engine::AudioSource* music = gameManager ? gameManager->BackGroundAudioSource() : nullptr;
    if (!music)
        return;
    // Testing isPlaying first lets music that is already running carry on instead of being started
    // again. None matches neither branch and leaves the music alone.
    if (mode == ModeType::Play && !music->isPlaying())
        music->Play();
    else if (mode == ModeType::Stop && music->isPlaying())
        music->Stop();
}

void StartStopBackgroundMusic::RegisterType(Engine::TypeRegistry& registry)
{
    // The enum is registered before the class whose two fields have that type.
    registry.Enum<ModeType>("Brantel.Audio.Components.StartStopBackgroundMusic.ModeType",
                            {{"None", ModeType::None}, {"Play", ModeType::Play}, {"Stop", ModeType::Stop}});
    registry.Class<StartStopBackgroundMusic, Engine::MonoBehaviour>("Brantel.Audio.Components.StartStopBackgroundMusic")
        .Field("Enable", &StartStopBackgroundMusic::Enable)
        .Field("Disable", &StartStopBackgroundMusic::Disable);
}

} // namespace Brantel::Audio::Components
