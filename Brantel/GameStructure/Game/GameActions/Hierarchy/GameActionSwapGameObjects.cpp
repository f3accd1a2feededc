/*
 * Resolves the object to be replaced and passes it, with its replacement, to the animation member,
 * which carries out the swap. Both references can also be read and written as a two-element list,
 * in the order from, then to.
 */
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionSwapGameObjects.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

void GameActionSwapGameObjects::Execute(bool isStart)
{
    Engine::GameObject* from =
        ObjectModel::GameActionHelper::ResolveTarget(_switchFromTargetType, *this, _switchFrom.get(), true);
    // With nothing to swap out the action ends here, so the replacement is left alone too.
    if (!from) {
        Debugging::MyDebug::LogWarningF("No Target is specified for the action {0} on {1}", ClassName(), OwnerName());
        return;
    }
    GameObjectToGameObjectAnimation.AnimatedSwap(Owner(), from, _switchTo.get(), isStart);
}

void GameActionSwapGameObjects::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // A list of any other length is ignored whole, leaving both references as they were.
    if (objectReferences.size() != 2)
        return;
    // An element that is not a GameObject casts to null and clears its reference.
    _switchFrom = dynamic_cast<Engine::GameObject*>(objectReferences[0].get());
    _switchTo = dynamic_cast<Engine::GameObject*>(objectReferences[1].get());
}

std::optional<ObjectModel::GameAction::ObjectReferenceList> GameActionSwapGameObjects::GetReferencesForContainer()
{
    // Null references keep their slots, so the list has two elements and fits the setter's size
    // check.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_switchFrom.get()),
                               Engine::Ref<Engine::Object>(_switchTo.get())};
}

void GameActionSwapGameObjects::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionSwapGameObjects, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Hierarchy.GameActionSwapGameObjects")
        .Field("_switchFromTargetType", &GameActionSwapGameObjects::_switchFromTargetType)
        .Field("_switchFrom", &GameActionSwapGameObjects::_switchFrom)
        .Field("_switchTo", &GameActionSwapGameObjects::_switchTo)
        .Field("GameObjectToGameObjectAnimation", &GameActionSwapGameObjects::GameObjectToGameObjectAnimation);
}

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy
