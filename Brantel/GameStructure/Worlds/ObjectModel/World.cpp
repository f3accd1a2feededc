/*
 * Gives a world its counter configuration and adds up the stars of the levels it owns.
 */
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Worlds::ObjectModel {

const World::CounterConfigurationList* World::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    // Null means that there is no game configuration, not that its list is empty.
    return configuration ? &configuration->WorldCounterConfiguration : nullptr;
}

int32_t World::LevelStarCountTotal() const
{
    // Null entries are skipped: levels with 2 and 3 stars and one null entry give 2 + 3 = 5.
    int32_t total = 0;
    if (m_levels)
        for (const Levels::ObjectModel::Level* level : m_levels->Items())
            if (level)
                total += level->StarsWonCount();
    return total;
}

void World::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<World, GameItems::ObjectModel::GameItem>("Brantel.GameStructure.Worlds.ObjectModel.World");
}

} // namespace Brantel::GameStructure::Worlds::ObjectModel
