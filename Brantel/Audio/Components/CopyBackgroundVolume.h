#pragma once
// Keeps the audio source on this object at the game's background volume (times a factor),
// following every change while enabled. Without a game manager it does nothing.

#include "Brantel/Audio/Messages/BackgroundVolumeChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Audio/AudioSource.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Audio::Components {

class CopyBackgroundVolume
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::BackgroundVolumeChangedMessage> {
public:
    float Multiplier = 1;

    void OnEnable() override;
    bool RunMethod(Messages::BackgroundVolumeChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::AudioSource> m_audioSource;
};

} // namespace Brantel::Audio::Components
