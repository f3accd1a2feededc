#pragma once
// The gradient background colours from two colour variables of the selected level.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetGradientBackgroundFromGameItemVariable.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

namespace Brantel::GameStructure::Levels::Components {

class SetGradientBackgroundFromLevelVariable
    : public GameItems::Components::AbstractClasses::SetGradientBackgroundFromGameItemVariable<ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
