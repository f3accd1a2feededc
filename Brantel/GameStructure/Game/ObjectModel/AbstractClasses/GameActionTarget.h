#pragma once
// An action that works on one scene object: its owner's, one set in its settings, or the other
// object of the contact that caused the execution.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameActionTarget : public GameAction {
public:
    GameActionHelper::TargetType TargetType() const { return _targetType; }
    void SetTargetType(GameActionHelper::TargetType value) { _targetType = value; }
    /// The target when TargetType is Specified.
    Engine::GameObject* Target() const { return _target.get(); }
    void SetTarget(Engine::GameObject* value) { _target = value; }

    /// The object the current execution works on.
    Engine::GameObject* ResolveTarget(bool warnIfNull = true) const
    {
        return GameActionHelper::ResolveTarget(_targetType, *this, _target.get(), warnIfNull);
    }

    /// Exactly one element, a scene object.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    GameActionHelper::TargetType _targetType = GameActionHelper::TargetType::ThisGameObject;
    Engine::Ref<Engine::GameObject> _target;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
