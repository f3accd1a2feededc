/*
 * Binds two object template components to the game manager's worlds: one hands over the whole
 * manager, the other only the item selected in it.
 */
#include "Brantel/GameStructure/Worlds/Components/WorldPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

ShowWorldPrefab::Manager* ShowWorldPrefab::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Worlds);
}

void ShowWorldPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowWorldPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.ShowWorldPrefab");
    RegisterFields(builder);
}

ObjectModel::World* InstantiateWorldPrefab::GetCurrentItem()
{
    auto* manager = GameManager::InitialisedItems(&GameManager::Worlds);
    // The selection is read anew on each call, so the result follows the selected world; without a
    // manager there is no item.
    return manager ? manager->Selected() : nullptr;
}

void InstantiateWorldPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    // The base named here is RunOnState, not the InstantiatePrefab template that lies between the
    // two classes.
    auto builder = registry.Class<InstantiateWorldPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Worlds.Components.InstantiateWorldPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
