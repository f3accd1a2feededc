/*
 * Holds the two ends of a swap and the animation used between them. The outgoing object is found
 * through a target type, while the incoming one is a plain reference with no such choice.
 */
#pragma once
// Hides one scene object and shows another in its place.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameObjectToGameObjectAnimation.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

class GameActionSwapGameObjects : public ObjectModel::GameAction {
public:
    ObjectModel::GameActionHelper::TargetType SwitchFromTargetType() const { return _switchFromTargetType; }
    void SetSwitchFromTargetType(ObjectModel::GameActionHelper::TargetType value) { _switchFromTargetType = value; }
    Engine::GameObject* SwitchFrom() const { return _switchFrom.get(); }
    void SetSwitchFrom(Engine::GameObject* value) { _switchFrom = value; }
    Engine::GameObject* SwitchTo() const { return _switchTo.get(); }
    void SetSwitchTo(Engine::GameObject* value) { _switchTo = value; }

    // A public member that shares its name with its type; Execute calls AnimatedSwap on it.
    ObjectModel::GameObjectToGameObjectAnimation GameObjectToGameObjectAnimation;

    void Execute(bool isStart) override;
    /// Exactly two scene objects: from, then to.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    // Returns a list even when both references are null, in the order the setter expects.
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The default resolves the outgoing object from the action itself, through ResolveTarget.
    ObjectModel::GameActionHelper::TargetType _switchFromTargetType =
        ObjectModel::GameActionHelper::TargetType::ThisGameObject;
    // Passed to ResolveTarget together with the target type, not used directly by Execute.
    Engine::Ref<Engine::GameObject> _switchFrom;
    Engine::Ref<Engine::GameObject> _switchTo;
};

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy
