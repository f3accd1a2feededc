/*
 * Flips the global audio pause and mirrors it on a button's picture. No copy of the switch is kept
 * here: Start and SoundControl both ask the listener, so a scene opened while the sound is off
 * begins with the off picture.
 */
#include "App/SoundManager.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Image.h"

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
    // Without a button, or an Image on it, the pause still switches and only the picture is
    // skipped.
    if (!soundControlButton)
        return;
    if (auto* image = soundControlButton->GetComponent<Engine::Image>())
        image->SetSprite(sprite);
}

void SoundManager::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SoundManager, Engine::MonoBehaviour>("SoundManager")
        .Field("soundControlButton", &SoundManager::soundControlButton)
        .Field("audioOffSprite", &SoundManager::audioOffSprite)
        .Field("audioOnSprite", &SoundManager::audioOnSprite)
        .Method("SoundControl", &SoundManager::SoundControl);
}
