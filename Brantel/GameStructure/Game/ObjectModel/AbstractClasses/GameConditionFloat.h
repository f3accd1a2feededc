#pragma once
// A number condition on a float.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionNumber.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionFloat : public GameConditionNumber<float> {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
