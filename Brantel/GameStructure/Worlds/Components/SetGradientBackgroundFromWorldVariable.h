#pragma once
// The gradient background colours from two colour variables of the selected world.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetGradientBackgroundFromGameItemVariable.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

namespace Brantel::GameStructure::Worlds::Components {

class SetGradientBackgroundFromWorldVariable
    : public GameItems::Components::AbstractClasses::SetGradientBackgroundFromGameItemVariable<ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components
