#pragma once
// A number condition on a int32_t.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionNumber.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionInt : public GameConditionNumber<int32_t> {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
