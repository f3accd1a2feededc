/*
 * Registers the type name under which stored lists refer to this action; it adds no fields, since
 * the class declares none of its own.
 */
#include "Brantel/GameStructure/Game/GameActions/Cistrel/GameActionCistrelInformation.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Cistrel {

void GameActionCistrelInformation::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionCistrelInformation, ObjectModel::GameAction>(
        "Brantel.GameStructure.Game.GameActions.Cistrel.GameActionCistrelInformation");
}

} // namespace Brantel::GameStructure::Game::GameActions::Cistrel
