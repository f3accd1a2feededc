/*
 * Carries an action's specified target to and from a container's reference list, and registers the
 * target with the type that decides whether it is used.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionTarget.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

void GameActionTarget::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // A list of 0 or 2 elements leaves the target unchanged; a single element that is not a
    // GameObject sets it to null.
    if (objectReferences.size() == 1)
        _target = dynamic_cast<Engine::GameObject*>(objectReferences[0].get());
}

std::optional<GameAction::ObjectReferenceList> GameActionTarget::GetReferencesForContainer()
{
    // Yields one element, the size the setter requires.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_target.get())};
}

void GameActionTarget::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionTarget, GameAction>("Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameActionTarget")
        .Field("_targetType", &GameActionTarget::_targetType)
        .Field("_target", &GameActionTarget::_target);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
