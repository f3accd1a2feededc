#include "Brantel/GameStructure/Players/Components/PlayerPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

namespace {
GameItems::ObjectModel::GameItemManager<ObjectModel::Player, GameItems::ObjectModel::GameItem>* KindManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Players() : nullptr;
}
} // namespace

ShowPlayerPrefab::Manager* ShowPlayerPrefab::GetGameItemManager() { return KindManager(); }

void ShowPlayerPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowPlayerPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.ShowPlayerPrefab");
    RegisterFields(builder);
}

ObjectModel::Player* InstantiatePlayerPrefab::GetCurrentItem()
{
    auto* manager = KindManager();
    return manager ? manager->Selected() : nullptr;
}

void InstantiatePlayerPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiatePlayerPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Players.Components.InstantiatePlayerPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
