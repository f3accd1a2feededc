/*
 * Compares the numbers of two items, each resolved through its own context. The first context
 * comes from the base class and the second is added here, and the reference list carries one entry
 * for each in that order.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemMatchesGameItem.h"

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

bool GameConditionGameItemMatchesGameItem::Evaluate()
{
    const GameItems::ObjectModel::GameItem* first = GameItem();
    const GameItems::ObjectModel::GameItem* second = SecondGameItem();
    // Two missing items do not count as a match. Only numbers are compared, so separate objects
    // both numbered 3 match.
    return first && second && first->Number() == second->Number();
}

void GameConditionGameItemMatchesGameItem::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // Tested before the base call so that a list of the wrong length changes neither context.
    if (objectReferences.size() != 2)
        return;
    GameConditionGameItemContext::SetReferencesFromContainer(objectReferences);
    // An object of another type casts to null and clears the second reference.
    _secondContext.ReferencedGameItemContextBase =
        dynamic_cast<GameItems::Components::GameItemContextBase*>(objectReferences[1].get());
}

std::optional<ObjectModel::GameCondition::ObjectReferenceList>
GameConditionGameItemMatchesGameItem::GetReferencesForContainer()
{
    // Null references keep their slots, so the list has two elements.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_context.ReferencedGameItemContextBase.get()),
                               Engine::Ref<Engine::Object>(_secondContext.ReferencedGameItemContextBase.get())};
}

void GameConditionGameItemMatchesGameItem::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionGameItemMatchesGameItem,
               ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableType>(
            "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemMatchesGameItem")
        .Field("_secondContext", &GameConditionGameItemMatchesGameItem::_secondContext);
}

} // namespace Brantel::GameStructure::Game::GameConditions
