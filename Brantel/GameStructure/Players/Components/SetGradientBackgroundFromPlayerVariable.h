#pragma once
// The gradient background colours from two colour variables of the selected player.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetGradientBackgroundFromGameItemVariable.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

namespace Brantel::GameStructure::Players::Components {

class SetGradientBackgroundFromPlayerVariable
    : public GameItems::Components::AbstractClasses::SetGradientBackgroundFromGameItemVariable<ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
