/*
 * Ties the character kind to its counter list in the game configuration and registers it as a
 * GameItem.
 */
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Characters::ObjectModel {

const Character::CounterConfigurationList* Character::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    // Points into the configuration's own list, so the result must not outlive the configuration;
    // null when there is none.
    return configuration ? &configuration->CharacterCounterConfiguration : nullptr;
}

void Character::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Character, GameItems::ObjectModel::GameItem>(
        "Brantel.GameStructure.Characters.ObjectModel.Character");
}

} // namespace Brantel::GameStructure::Characters::ObjectModel
