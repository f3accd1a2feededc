/*
 * Fixes the number condition to int32_t, so Evaluate() compares exactly; the class stays abstract
 * until a concrete condition supplies GetObservedValue().
 */
#pragma once
// An integer condition on the chosen item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeNumber.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionGameItemContextSelectableTypeInt : public GameConditionGameItemContextSelectableTypeNumber<int32_t> {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
