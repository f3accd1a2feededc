/*
 * Registers the base that bool conditions such as GameConditionLevelUnlocked name as theirs, with
 * the expected value as a field; the observed value is computed at each evaluation.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionBool.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

void GameConditionBool::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionBool, GameCondition>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionBool")
        .Field("_value", &GameConditionBool::_value);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
