/*
 * Declares an action with a single setting, the signed number of points handed to the player on
 * each execution.
 */
#pragma once
// Adds points to the selected player.

#include <cstdint>
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

namespace Brantel::GameStructure::Game::GameActions::Player {

class GameActionChangePlayerScore : public ObjectModel::GameAction {
public:
    int32_t Amount() const { return _amount; }
    void SetAmount(int32_t value) { _amount = value; }

    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // An action left at its defaults adds one point.
    int32_t _amount = 1;
};

} // namespace Brantel::GameStructure::Game::GameActions::Player
