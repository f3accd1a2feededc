#pragma once
// Tests whether the chosen item is unlocked by completing the one before; not met when the context finds no item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeBool.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionGameItemCanUnlockWithCompletion
    : public ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool {
public:
    bool GetObservedValue(GameItems::ObjectModel::GameItem& gameItem) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
