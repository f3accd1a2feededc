/*
 * Connects two prefab components to the game's players. ShowPlayerPrefab hands its base the whole
 * manager, while InstantiatePlayerPrefab hands over just the selected player. Both reach the
 * manager through GameManager::InitialisedItems.
 */
#include "Brantel/GameStructure/Players/Components/PlayerPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

ShowPlayerPrefab::Manager* ShowPlayerPrefab::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Players);
}

void ShowPlayerPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowPlayerPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.ShowPlayerPrefab");
    RegisterFields(builder);
}

// Looks up manager and selection anew on each call, so the result follows a change of selection;
// null when there is no manager to ask.
ObjectModel::Player* InstantiatePlayerPrefab::GetCurrentItem()
{
    auto* manager = GameManager::InitialisedItems(&GameManager::Players);
    return manager ? manager->Selected() : nullptr;
}

void InstantiatePlayerPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiatePlayerPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Players.Components.InstantiatePlayerPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
