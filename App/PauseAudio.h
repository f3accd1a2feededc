#pragma once
// Background music on the audio source of its own object, for buttons to play, pause and stop.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

class PauseAudio : public Engine::MonoBehaviour {
public:
    /// The music; given to the source when first enabled.
    Engine::Ref<Engine::AudioClip> backgroundMusic;

    void Start() override;

    /// Pauses when playing, else plays.
    void PlayPauseMusic();
    /// Stops when playing, else plays.
    void PlayStop();
    void PlayMusic();
    void StopMusic();
    void PauseMusic();

    /// The audio source of this object (none before the first frame or without one).
    Engine::AudioSource* audio() const { return _audio.get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::AudioSource* Source();
    Engine::Ref<Engine::AudioSource> _audio;
};
