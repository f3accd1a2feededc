#pragma once
// Ends the level being played as won.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

class GameActionWinLevel : public ObjectModel::GameAction {
public:
    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameActions::Level
