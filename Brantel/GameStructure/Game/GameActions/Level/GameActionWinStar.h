/*
 * Declares an action with a single setting, the number of the star that each execution reports as
 * won to the level.
 */
#pragma once
// Awards a star of the level being played.

#include <cstdint>
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

namespace Brantel::GameStructure::Game::GameActions::Level {

class GameActionWinStar : public ObjectModel::GameAction {
public:
    int32_t StarNumber() const { return _starNumber; }
    void SetStarNumber(int32_t value) { _starNumber = value; }

    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // An action left at its defaults awards star 1.
    int32_t _starNumber = 1;
};

} // namespace Brantel::GameStructure::Game::GameActions::Level
