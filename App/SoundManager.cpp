#include "App/SoundManager.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Reflection/TypeRegistry.h"

void SoundManager::Start() { ShowSprite(Engine::AudioListener::pause() ? audioOffSprite.get() : audioOnSprite.get()); }

void SoundManager::SoundControl()
{
    if (Engine::AudioListener::pause()) {
        Engine::AudioListener::SetPause(false);
        ShowSprite(audioOnSprite.get());
    } else {
        Engine::AudioListener::SetPause(true);
        ShowSprite(audioOffSprite.get());
    }
}

void SoundManager::ShowSprite(Engine::Sprite* sprite)
{
    (void)sprite; // the button's picture is set once the UI widgets are in
}

void SoundManager::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SoundManager, Engine::MonoBehaviour>("SoundManager")
        .Field("soundControlButton", &SoundManager::soundControlButton)
        .Field("audioOffSprite", &SoundManager::audioOffSprite)
        .Field("audioOnSprite", &SoundManager::audioOnSprite)
        .Method("SoundControl", &SoundManager::SoundControl);
}
