#pragma once
// Tests the selected player's health (Equal is approximate); not met while there is none.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionFloat.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionPlayerHealth : public ObjectModel::AbstractClasses::GameConditionFloat {
public:
    std::optional<float> GetObservedValue() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
