#pragma once
// Tests the selected player's score; not met while there is none.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionInt.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionPlayerScore : public ObjectModel::AbstractClasses::GameConditionInt {
public:
    std::optional<int32_t> GetObservedValue() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
