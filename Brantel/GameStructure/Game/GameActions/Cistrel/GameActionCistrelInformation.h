#pragma once
// Kept so that stored lists naming it still load; it has no effect.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

namespace Brantel::GameStructure::Game::GameActions::Cistrel {

class GameActionCistrelInformation : public ObjectModel::GameAction {
public:
    void Execute(bool isStart) override { (void)isStart; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameActions::Cistrel
