#pragma once
// A component that works on one game item chosen by its Context, resolved against the manager
// its kind gives and cached for the modes whose item does not follow the selection.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemContext.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/IBaseGameItemManager.h"
#include "Engine/Core/Behaviour.h"

namespace Brantel::GameStructure::GameItems::Components {

class GameItemContextBase : public Engine::MonoBehaviour {
public:
    using GameItem = ObjectModel::GameItem;
    using GameItemContext = ObjectModel::GameItemContext;

    /// Which item this component works on.
    GameItemContext Context;

    /// ByNumber and FromLoop answer the cached item once there is one; Selected and Reference
    /// resolve again on every read and so follow the selection.
    GameItem* GetGameItem();
    /// Replaces the cache.
    void SetGameItem(GameItem* item) { m_gameItem = item; }
    /// The item if it is a T, else none.
    template <class T>
    T* GetGameItem()
    {
        return dynamic_cast<T*>(GetGameItem());
    }
    /// The item as cached, without resolving.
    GameItem* CachedGameItem() const { return m_gameItem.get(); }

    /// The manager to resolve against; none when there is none yet.
    virtual ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() = 0;

    /// A FromLoop context captures the item the enumeration stands on now.
    void Awake() override;

    /// Registers the base's fields for the concrete components.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<GameItem> m_gameItem;
};

} // namespace Brantel::GameStructure::GameItems::Components
