#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Players::ObjectModel {

const Player::CounterConfigurationList* Player::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    return configuration ? &configuration->PlayerCounterConfiguration : nullptr;
}

void Player::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Player, GameItems::ObjectModel::GameItem>("Brantel.GameStructure.Players.ObjectModel.Player");
}

} // namespace Brantel::GameStructure::Players::ObjectModel
