/*
 * Creates the generic items during set-up, if the settings ask for it, and registers those
 * settings as reflected fields.
 */
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GenericGameItems::Components {

void GenericGameItemManager::GameSetup()
{
    SingletonPersistant<GenericGameItemManager>::GameSetup();
    // Leaving here keeps m_genericGameItems null, which the button and info components pass on as
    // a null manager.
    if (!AutoCreateItems)
        return;
    // Running this again would destroy the earlier set and leave pointers from GenericGameItems()
    // dangling.
    m_genericGameItems = std::make_unique<ItemManager>();
    const bool byCoins = UnlockMode == GameItems::ObjectModel::GameItem::UnlockModeType::Coins;
    // With AutoCreateItems on and the other defaults kept, this is Load(1, 10, -1, false); in
    // Coins mode the third argument becomes 10.
    m_genericGameItems->Load(1, NumberOfItems, byCoins ? CoinsToUnlock : -1, LoadFromResources);
}

void GenericGameItemManager::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GenericGameItemManager, Engine::MonoBehaviour>(
            "Brantel.GameStructure.GenericGameItems.Components.GenericGameItemManager")
        .Field("AutoCreateItems", &GenericGameItemManager::AutoCreateItems)
        .Field("NumberOfItems", &GenericGameItemManager::NumberOfItems)
        .Field("LoadFromResources", &GenericGameItemManager::LoadFromResources)
        .Field("UnlockMode", &GenericGameItemManager::UnlockMode)
        .Field("CoinsToUnlock", &GenericGameItemManager::CoinsToUnlock);
}

} // namespace Brantel::GameStructure::GenericGameItems::Components
