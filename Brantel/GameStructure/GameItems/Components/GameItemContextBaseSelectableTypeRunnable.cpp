/*
 * Runs a component's work at start and again on selection changes, for an item kind chosen by
 * data. Start subscribes to the manager of that kind and OnDestroy undoes it, with the manager
 * reference and the subscription number kept in between. Both the first run and the repeats pass
 * through Run, which asks CanRun before calling RunMethod.
 */
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnable.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

ObjectModel::IBaseGameItemManager* GameItemContextBaseSelectableTypeRunnable::GetIBaseGameItemManager()
{
    // Without an initialised game manager there is nothing to resolve against, so the context gets
    // no manager.
    GameManager* gameManager = GameManager::Instance();
    if (!gameManager || !gameManager->IsInitialised())
        return nullptr;
    return GameManager::GetIBaseGameItemManager(GameItemType);
}

void GameItemContextBaseSelectableTypeRunnable::Start()
{
    // The referenced mode is tested, not Context.ContextMode itself, so a context that refers to a
    // selected one also follows the selection.
    if (Context.GetReferencedContextMode() == GameItemContext::ContextModeType::Selected)
        if (ObjectModel::IBaseGameItemManager* manager = GetIBaseGameItemManager()) {
            m_subscribedManager = manager->LifetimeRef<ObjectModel::IBaseGameItemManager>();
            // The handler captures this, so it must be removed before the component goes away. It
            // calls the virtual SelectedChanged, so an override receives the change.
            m_subscription = manager->BaseSelectedChanged().Add(
                [this](GameItem* oldItem, GameItem* item) { SelectedChanged(oldItem, item); });
        }
    Run(true);
}

void GameItemContextBaseSelectableTypeRunnable::OnDestroy()
{
    // The manager subscribed to, which need not be the one in play any more.
    if (ObjectModel::IBaseGameItemManager* manager = m_subscribedManager.get())
        manager->BaseSelectedChanged().Remove(m_subscription);
    // With the reference cleared, a second call finds no manager and removes nothing.
    m_subscribedManager = {};
}

void GameItemContextBaseSelectableTypeRunnable::SelectedChanged(GameItem* oldItem, GameItem* item)
{
    (void)oldItem;
    (void)item;
    Run(false);
}

void GameItemContextBaseSelectableTypeRunnable::Run(bool isStart)
{
    // CanRun is virtual, so a derived class can ask for more than an item, such as a resolved
    // counter.
    if (CanRun())
        RunMethod(isStart);
}

void GameItemContextBaseSelectableTypeRunnable::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameItemContextBaseSelectableTypeRunnable, GameItemContextBase>(
            "Brantel.GameStructure.GameItems.Components.GameItemContextBaseSelectableTypeRunnable")
        .Field("GameItemType", &GameItemContextBaseSelectableTypeRunnable::GameItemType);
}

} // namespace Brantel::GameStructure::GameItems::Components
