#pragma once
// The number, name, description and unlock price of a genericgameitem (by default the selected one).

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemInfo.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"

namespace Brantel::GameStructure::GenericGameItems::Components {

class ShowGenericGameItemInfo
    : public GameItems::Components::AbstractClasses::ShowGameItemInfo<GenericGameItems::ObjectModel::GenericGameItem> {
public:
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GenericGameItems::Components
