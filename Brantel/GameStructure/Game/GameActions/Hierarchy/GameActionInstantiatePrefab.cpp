/*
 * Creates a copy of a prefab at a resolved location, and converts the prefab and location to and
 * from a reference list. The order in that list is fixed: prefab first, location second.
 */
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionInstantiatePrefab.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

void GameActionInstantiatePrefab::Execute(bool isStart)
{
    (void)isStart;
    Engine::Transform* location = ObjectModel::GameActionHelper::ResolveTargetComponent<Engine::Transform>(
        _locationTargetType, *this, _location.get(), true);
    // Tested before the prefab, so a missing location is reported even if no prefab is set; a
    // missing prefab on its own is passed over silently.
    if (!location) {
        Debugging::MyDebug::LogWarningF("No Target Location is specified for the action {0} on {1}", ClassName(),
                                        OwnerName());
        return;
    }
    if (Engine::GameObject* prefab = _prefab.get())
        Engine::Instantiate(prefab, location->position(), location->rotation());
}

void GameActionInstantiatePrefab::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // An empty list keeps both current references.
    if (objectReferences.empty())
        return;
    _prefab = dynamic_cast<Engine::GameObject*>(objectReferences[0].get());
    // A list of one element replaces the prefab and leaves the location as it was.
    if (objectReferences.size() > 1)
        _location = dynamic_cast<Engine::Transform*>(objectReferences[1].get());
}

std::optional<ObjectModel::GameAction::ObjectReferenceList> GameActionInstantiatePrefab::GetReferencesForContainer()
{
    // Two elements even when a reference is unset, so the positions match what
    // SetReferencesFromContainer reads.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_prefab.get()),
                               Engine::Ref<Engine::Object>(_location.get())};
}

void GameActionInstantiatePrefab::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionInstantiatePrefab, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.Hierarchy.GameActionInstantiatePrefab")
        .Field("_prefab", &GameActionInstantiatePrefab::_prefab)
        .Field("_locationTargetType", &GameActionInstantiatePrefab::_locationTargetType)
        .Field("_location", &GameActionInstantiatePrefab::_location);
}

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy
