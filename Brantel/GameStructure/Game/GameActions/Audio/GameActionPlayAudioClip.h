#pragma once
// Plays a sound effect through the game manager, at normal pitch.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Engine/Audio/AudioClip.h"

namespace Brantel::GameStructure::Game::GameActions::Audio {

class GameActionPlayAudioClip : public ObjectModel::GameAction {
public:
    Engine::AudioClip* AudioClip() const { return _audioClip.get(); }
    void SetAudioClip(Engine::AudioClip* value) { _audioClip = value; }

    void Execute(bool isStart) override;
    /// Exactly one element: the clip.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::AudioClip> _audioClip;
};

} // namespace Brantel::GameStructure::Game::GameActions::Audio
