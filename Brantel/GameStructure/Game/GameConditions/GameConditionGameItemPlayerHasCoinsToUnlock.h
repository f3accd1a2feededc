#pragma once
// Tests whether the chosen item unlocks with coins and the selected player has enough; not met when the context finds no item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeBool.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionGameItemPlayerHasCoinsToUnlock
    : public ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool {
public:
    bool GetObservedValue(GameItems::ObjectModel::GameItem& gameItem) override;
    /// Its answer changes with no message worth listening for.
    std::optional<std::vector<std::type_index>> GetTriggerMessages() override { return std::nullopt; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::GameConditions
