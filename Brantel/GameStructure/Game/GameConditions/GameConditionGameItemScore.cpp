/*
 * Supplies the score of whatever item is handed in, leaving the choice of item to the caller, and
 * registers the condition under its type name.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemScore.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

int32_t GameConditionGameItemScore::GetObservedValue(GameItems::ObjectModel::GameItem& gameItem)
{
    return gameItem.Score();
}

void GameConditionGameItemScore::RegisterType(Engine::TypeRegistry& registry)
{
    // The registered name is a literal, so renaming the class does not change it.
    registry
        .Class<GameConditionGameItemScore, ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeInt>(
            "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemScore");
}

} // namespace Brantel::GameStructure::Game::GameConditions
