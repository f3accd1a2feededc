#pragma once
// Changes the selected player's health; the health counter keeps it within its bounds.

#include <cstdint>
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

namespace Brantel::GameStructure::Game::GameActions::Player {

class GameActionChangePlayerHealth : public ObjectModel::GameAction {
public:
    float Amount() const { return _amount; }
    void SetAmount(float value) { _amount = value; }

    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _amount = -0.1f;
};

} // namespace Brantel::GameStructure::Game::GameActions::Player
