/*
 * Gives the audio source the game's effect volume times Multiplier, first from the game manager on
 * enabling and afterwards from each change message. The source found in OnEnable is the one
 * RunMethod adjusts.
 */
#include "Brantel/Audio/Components/CopyGlobalEffectVolume.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Audio::Components {

void CopyGlobalEffectVolume::OnEnable()
{
    m_audioSource = GetComponent<Engine::AudioSource>();
    const auto* gameManager = GameStructure::GameManager::Instance();
    // Messages report only changes, so the volume already in force has to be read here.
    if (m_audioSource && gameManager)
        m_audioSource->SetVolume(gameManager->EffectAudioVolume() * Multiplier);
    RunOnMessage::OnEnable();
}

bool CopyGlobalEffectVolume::RunMethod(Messages::EffectVolumeChangedMessage* message)
{
    // A null message or an object without an audio source changes nothing, yet the method still
    // returns true.
    if (message && m_audioSource)
        m_audioSource->SetVolume(message->NewVolume * Multiplier);
    return true;
}

void CopyGlobalEffectVolume::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<CopyGlobalEffectVolume, Engine::MonoBehaviour>("Brantel.Audio.Components.CopyGlobalEffectVolume")
        .Field("Multiplier", &CopyGlobalEffectVolume::Multiplier);
}

} // namespace Brantel::Audio::Components
