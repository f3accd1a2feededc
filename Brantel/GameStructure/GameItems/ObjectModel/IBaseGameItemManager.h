#pragma once
// The kind-independent view of a game item manager, for components that work with any kind.

#include "Brantel/GameObjects/AnchoredRef.h"
#include "Engine/Core/Event.h"

#include <cstdint>

namespace Brantel::GameStructure::GameItems::ObjectModel {

class GameItem;

class IBaseGameItemManager {
public:
    virtual ~IBaseGameItemManager() = default;

    /// Raised with (old, new) when the selection changes after loading.
    virtual Engine::Event<GameItem*, GameItem*>& BaseSelectedChanged() = 0;
    /// The selected item, or none.
    virtual GameItem* BaseSelected() const = 0;
    /// Selects `item` when it is of the manager's kind; none clears the selection.
    virtual void SetBaseSelected(GameItem* item) = 0;
    /// The item a running enumeration stands on; none outside one.
    virtual GameItem* BaseEnumeratorCurrent() const = 0;
    /// The item with that number, or none.
    virtual GameItem* BaseGetItem(int32_t number) const = 0;

    /// A reference to this manager as a T that reads as none once the manager is destroyed:
    /// what holders that do not own it (subscribers, the levels in play) keep.
    template <class T>
    GameObjects::AnchoredRef<T> LifetimeRef()
    {
        return m_anchor.RefTo(dynamic_cast<T*>(this));
    }

private:
    GameObjects::LifetimeAnchor m_anchor;
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
