#pragma once
// A context component whose item kind is designer data; it runs at start and, when it follows
// the selection, on every selection change of that kind's manager.

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"

#include <cstdint>

namespace Brantel::GameStructure::GameItems::Components {

class GameItemContextBaseSelectableTypeRunnable : public GameItemContextBase {
public:
    /// The kind whose manager the context resolves against.
    Game::ObjectModel::GameConfiguration::GameItemType GameItemType =
        Game::ObjectModel::GameConfiguration::GameItemType::Character;

    /// The game manager's manager of GameItemType; none for another value or while the game
    /// manager is not initialised.
    ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    /// Follows the selection when the effective mode is Selected, then runs once.
    void Start() override;
    /// Stops following the selection.
    void OnDestroy() override;
    /// Runs again.
    virtual void SelectedChanged(GameItem* oldItem, GameItem* item);
    /// The component's work; isStart on the first run.
    virtual void RunMethod(bool isStart) = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// RunMethod, skipped while it cannot work (no item resolves).
    void Run(bool isStart);
    /// Whether the work has what it needs.
    virtual bool CanRun() { return GetGameItem() != nullptr; }

private:
    GameObjects::AnchoredRef<ObjectModel::IBaseGameItemManager> m_subscribedManager;
    int32_t m_subscription = 0;
};

} // namespace Brantel::GameStructure::GameItems::Components
