#pragma once
// Ends the level being played as lost.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

class GameActionLoseLevel : public ObjectModel::GameAction {
public:
    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameActions::Level
