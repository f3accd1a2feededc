#include "Brantel/GameStructure/Worlds/Components/WorldPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

namespace {
GameItems::ObjectModel::GameItemManager<ObjectModel::World, GameItems::ObjectModel::GameItem>* KindManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Worlds() : nullptr;
}
} // namespace

ShowWorldPrefab::Manager* ShowWorldPrefab::GetGameItemManager() { return KindManager(); }

void ShowWorldPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowWorldPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.ShowWorldPrefab");
    RegisterFields(builder);
}

ObjectModel::World* InstantiateWorldPrefab::GetCurrentItem()
{
    auto* manager = KindManager();
    return manager ? manager->Selected() : nullptr;
}

void InstantiateWorldPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiateWorldPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Worlds.Components.InstantiateWorldPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
