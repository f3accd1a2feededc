/*
 * Sets the audio source to the game's background volume on enabling, then follows the change
 * messages. Both paths apply the same factor: a volume of 0.5 with a Multiplier of 0.4 plays at
 * 0.2.
 */
#include "Brantel/Audio/Components/CopyBackgroundVolume.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Audio::Components {

void CopyBackgroundVolume::OnEnable()
{
    // Looked up on every enable, so RunMethod uses the source found the last time.
    m_audioSource = GetComponent<Engine::AudioSource>();
    const auto* gameManager = GameStructure::GameManager::Instance();
    if (m_audioSource && gameManager)
        m_audioSource->SetVolume(gameManager->BackGroundAudioVolume() * Multiplier);
    // This override replaces the base's OnEnable, so the base version has to be called explicitly.
    RunOnMessage::OnEnable();
}

bool CopyBackgroundVolume::RunMethod(Messages::BackgroundVolumeChangedMessage* message)
{
    if (message && m_audioSource)
        m_audioSource->SetVolume(message->NewVolume * Multiplier);
    return true;
}

void CopyBackgroundVolume::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<CopyBackgroundVolume, Engine::MonoBehaviour>("Brantel.Audio.Components.CopyBackgroundVolume")
        .Field("Multiplier", &CopyBackgroundVolume::Multiplier);
}

} // namespace Brantel::Audio::Components
