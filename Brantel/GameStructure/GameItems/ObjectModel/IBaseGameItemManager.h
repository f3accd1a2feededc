#pragma once
// The kind-independent view of a game item manager, for components that work with any kind.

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
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
