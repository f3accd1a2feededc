/*
 * Plays one clip through the game manager and converts that clip to and from a one-element
 * reference list; without a clip or an active manager, executing does nothing.
 */
#include "Brantel/GameStructure/Game/GameActions/Audio/GameActionPlayAudioClip.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Audio {

void GameActionPlayAudioClip::Execute(bool isStart)
{
    (void)isStart;
    if (Engine::AudioClip* clip = _audioClip.get(); clip && GameManager::IsActive())
        GameManager::Instance()->PlayEffect(clip, 1, 1);
}

void GameActionPlayAudioClip::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // A list of another size leaves the current clip as it was, while a single element of the
    // wrong type clears it.
    if (objectReferences.size() == 1)
        _audioClip = dynamic_cast<Engine::AudioClip*>(objectReferences[0].get());
}

std::optional<ObjectModel::GameAction::ObjectReferenceList> GameActionPlayAudioClip::GetReferencesForContainer()
{
    // An unset clip still yields one element, so the list passes the size test in
    // SetReferencesFromContainer.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_audioClip.get())};
}

void GameActionPlayAudioClip::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionPlayAudioClip, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Audio.GameActionPlayAudioClip")
        .Field("_audioClip", &GameActionPlayAudioClip::_audioClip);
}

} // namespace Brantel::GameStructure::Game::GameActions::Audio
