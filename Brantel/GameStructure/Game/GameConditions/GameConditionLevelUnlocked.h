#pragma once
// Tests whether the selected level is unlocked; not met while there is none.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionBool.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionLevelUnlocked : public ObjectModel::AbstractClasses::GameConditionBool {
public:
    std::optional<bool> GetObservedValue() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
