/*
 * Points the shared item info display at the generic items held by the GenericGameItemManager
 * singleton.
 */
#include "Brantel/GameStructure/GenericGameItems/Components/ShowGenericGameItemInfo.h"

#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"

namespace Brantel::GameStructure::GenericGameItems::Components {

ShowGenericGameItemInfo::Manager* ShowGenericGameItemInfo::GetGameItemManager()
{
    Components::GenericGameItemManager* manager = Components::GenericGameItemManager::Instance();
    // The result is null without an instance and also when the instance created no items, so one
    // check covers both.
    return manager ? manager->GenericGameItems() : nullptr;
}

void ShowGenericGameItemInfo::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowGenericGameItemInfo, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.GenericGameItems.Components.ShowGenericGameItemInfo");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::GenericGameItems::Components
