#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Levels::ObjectModel {

const Level::CounterConfigurationList* Level::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    return configuration ? &configuration->LevelCounterConfiguration : nullptr;
}

void Level::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Level, GameItems::ObjectModel::GameItem>("Brantel.GameStructure.Levels.ObjectModel.Level");
}

} // namespace Brantel::GameStructure::Levels::ObjectModel
