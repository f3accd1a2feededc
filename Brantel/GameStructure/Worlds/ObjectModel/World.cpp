#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Worlds::ObjectModel {

const World::CounterConfigurationList* World::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    return configuration ? &configuration->WorldCounterConfiguration : nullptr;
}

void World::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<World, GameItems::ObjectModel::GameItem>("Brantel.GameStructure.Worlds.ObjectModel.World");
}

} // namespace Brantel::GameStructure::Worlds::ObjectModel
