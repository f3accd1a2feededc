#pragma once
// The number, name, description and unlock price of a character (by default the selected one).

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemInfo.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

namespace Brantel::GameStructure::Characters::Components {

class ShowCharacterInfo
    : public GameItems::Components::AbstractClasses::ShowGameItemInfo<Characters::ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
