/*
 * Leaves the choice of target to GameActionTarget and adds only the activation, so it declares no
 * fields of its own.
 */
#pragma once
// Activates the target scene object.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionTarget.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

class GameActionEnableGameObject : public ObjectModel::AbstractClasses::GameActionTarget {
public:
    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy
