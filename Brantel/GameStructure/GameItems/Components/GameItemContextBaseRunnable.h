#pragma once
// A context component of one item kind that runs its work at start and, when it follows the
// selection, again on every selection change of its manager.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"

#include <cstdint>

namespace Brantel::GameStructure::GameItems::Components {

template <class T>
class GameItemContextBaseRunnable : public GameItemContextBase {
public:
    using Manager = ObjectModel::GameItemManager<T, ObjectModel::GameItem>;

    /// Follows the selection when the effective mode is Selected, then runs once.
    void Start() override
    {
        if (Context.GetReferencedContextMode() == GameItemContext::ContextModeType::Selected)
            if (Manager* manager = GetGameItemManager()) {
                m_subscribedManager = manager->template LifetimeRef<Manager>();
                m_subscription =
                    manager->SelectedChanged.Add([this](T* oldItem, T* item) { SelectedChanged(oldItem, item); });
            }
        Run(true);
    }

    /// Stops following the selection.
    void OnDestroy() override
    {
        // The manager subscribed to, which need not be the one in play any more.
        if (Manager* manager = m_subscribedManager.get())
            manager->SelectedChanged.Remove(m_subscription);
        m_subscribedManager = {};
    }

    /// The typed manager to resolve against, e.g. the game manager's levels; none when there is none.
    virtual Manager* GetGameItemManager() = 0;
    ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override { return GetGameItemManager(); }

    /// Runs again.
    virtual void SelectedChanged(T* oldItem, T* item)
    {
        (void)oldItem;
        (void)item;
        Run(false);
    }

    /// The component's work; isStart on the first run.
    virtual void RunMethod(bool isStart) = 0;

protected:
    /// RunMethod, skipped while no item resolves.
    void Run(bool isStart)
    {
        if (GetGameItem())
            RunMethod(isStart);
    }

private:
    GameObjects::AnchoredRef<Manager> m_subscribedManager;
    int32_t m_subscription = 0;
};

} // namespace Brantel::GameStructure::GameItems::Components
