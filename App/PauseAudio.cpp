/*
 * Each button method goes through Source, which returns the cached audio source or looks it up
 * first, and then plays, pauses or stops it. Start does that lookup and hands over the clip, so
 * the source has its music before any command reaches it.
 */
#include "App/PauseAudio.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

void PauseAudio::Start()
{
    _audio = GetComponent<Engine::AudioSource>();
    if (_audio)
        _audio->SetClip(backgroundMusic);
}

Engine::AudioSource* PauseAudio::Source()
{
    // On an object without a source the lookup is repeated at each call and the result stays null,
    // which the callers test for.
    if (!_audio) // a button pressed before the first frame still reaches the source
        Start();
    return _audio.get();
}

void PauseAudio::PlayPauseMusic()
{
    if (Engine::AudioSource* source = Source()) {
        // The choice follows the source's state now, so it stays right when another button changed
        // it.
        if (source->isPlaying())
            source->Pause();
        else
            source->Play();
    }
}

void PauseAudio::PlayStop()
{
    if (Engine::AudioSource* source = Source()) {
        if (source->isPlaying())
            source->Stop();
        else
            source->Play();
    }
}

void PauseAudio::PlayMusic()
{
    if (Engine::AudioSource* source = Source())
        source->Play();
}

void PauseAudio::StopMusic()
{
    if (Engine::AudioSource* source = Source())
        source->Stop();
}

void PauseAudio::PauseMusic()
{
    if (Engine::AudioSource* source = Source())
        source->Pause();
}

void PauseAudio::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<PauseAudio, Engine::MonoBehaviour>("PauseAudio")
        .Field("backgroundMusic", &PauseAudio::backgroundMusic)
        .Method("PlayPauseMusic", &PauseAudio::PlayPauseMusic)
        .Method("PlayStop", &PauseAudio::PlayStop)
        .Method("PlayMusic", &PauseAudio::PlayMusic)
        .Method("StopMusic", &PauseAudio::StopMusic)
        .Method("PauseMusic", &PauseAudio::PauseMusic);
}
