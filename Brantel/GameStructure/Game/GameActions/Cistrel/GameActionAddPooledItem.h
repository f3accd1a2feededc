/*
 * Carries a pool name and a location choice as plain data, with accessors and reflection around
 * them, while Execute leaves everything untouched.
 */
#pragma once
// Names an object pool and a location; kept so that stored lists naming it still load, it has
// no effect.

#include <string>
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Engine/Core/Transform.h"

namespace Brantel::GameStructure::Game::GameActions::Cistrel {

class GameActionAddPooledItem : public ObjectModel::GameAction {
public:
    const std::string& PoolName() const { return _poolName; }
    void SetPoolName(std::string value) { _poolName = std::move(value); }
    ObjectModel::GameActionHelper::TargetType LocationTargetType() const { return _locationTargetType; }
    void SetLocationTargetType(ObjectModel::GameActionHelper::TargetType value) { _locationTargetType = value; }
    Engine::Transform* Location() const { return _location.get(); }
    void SetLocation(Engine::Transform* value) { _location = value; }

    // Overridden with an empty body so that a list containing this action can run through it
    // without any change to the scene.
    void Execute(bool isStart) override { (void)isStart; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::string _poolName;
    // The default selects this game object as the location, so _location can stay unset.
    ObjectModel::GameActionHelper::TargetType _locationTargetType =
        ObjectModel::GameActionHelper::TargetType::ThisGameObject;
    // Registered as a field together with the target type, so the stored choice is kept.
    Engine::Ref<Engine::Transform> _location;
};

} // namespace Brantel::GameStructure::Game::GameActions::Cistrel
