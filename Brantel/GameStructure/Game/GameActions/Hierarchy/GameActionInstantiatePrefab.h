#pragma once
// Creates a scene object from a template at a location's world position and rotation.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Engine/Core/Transform.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

class GameActionInstantiatePrefab : public ObjectModel::GameAction {
public:
    Engine::GameObject* Prefab() const { return _prefab.get(); }
    void SetPrefab(Engine::GameObject* value) { _prefab = value; }
    ObjectModel::GameActionHelper::TargetType LocationTargetType() const { return _locationTargetType; }
    void SetLocationTargetType(ObjectModel::GameActionHelper::TargetType value) { _locationTargetType = value; }
    Engine::Transform* Location() const { return _location.get(); }
    void SetLocation(Engine::Transform* value) { _location = value; }

    void Execute(bool isStart) override;
    /// [Prefab, Location]: the first element sets the template, a second the location.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::GameObject> _prefab;
    ObjectModel::GameActionHelper::TargetType _locationTargetType =
        ObjectModel::GameActionHelper::TargetType::ThisGameObject;
    Engine::Ref<Engine::Transform> _location;
};

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy
