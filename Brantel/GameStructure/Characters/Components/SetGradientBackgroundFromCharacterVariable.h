#pragma once
// The gradient background colours from two colour variables of the selected character.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetGradientBackgroundFromGameItemVariable.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

namespace Brantel::GameStructure::Characters::Components {

class SetGradientBackgroundFromCharacterVariable
    : public GameItems::Components::AbstractClasses::SetGradientBackgroundFromGameItemVariable<ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
