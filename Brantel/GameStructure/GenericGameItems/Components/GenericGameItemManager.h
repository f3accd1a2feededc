#pragma once
// Owns the manager of generic game items for the whole run; creates the items at set-up when
// asked to.

#include "Brantel/GameObjects/Components/SingletonPersistant.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"

#include <memory>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::GenericGameItems::Components {

class GenericGameItemManager : public GameObjects::Components::SingletonPersistant<GenericGameItemManager> {
public:
    using ItemManager = GameItems::ObjectModel::GameItemManager<ObjectModel::GenericGameItem>;

    /// Create and load items 1..NumberOfItems at set-up.
    bool AutoCreateItems = false;
    int32_t NumberOfItems = 10;
    /// Passed on to the (obsolete) argument of the same name.
    bool LoadFromResources = false;
    /// Coins: CoinsToUnlock is passed as the value to unlock.
    GameItems::ObjectModel::GameItem::UnlockModeType UnlockMode =
        GameItems::ObjectModel::GameItem::UnlockModeType::Custom;
    int32_t CoinsToUnlock = 10;

    /// The generic items; none unless AutoCreateItems was set at set-up.
    ItemManager* GenericGameItems() const { return m_genericGameItems.get(); }

    void GameSetup() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<ItemManager> m_genericGameItems;
};

} // namespace Brantel::GameStructure::GenericGameItems::Components
