/*
 * Connects the show and instantiate prefab components to the characters. One hands over the whole
 * manager, the other only the selected character; both go through GameManager::InitialisedItems
 * with a pointer to the Characters member on each call, so nothing is cached here.
 */
#include "Brantel/GameStructure/Characters/Components/CharacterPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

namespace Brantel::GameStructure::Characters::Components {

ShowCharacterPrefab::Manager* ShowCharacterPrefab::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Characters);
}

void ShowCharacterPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowCharacterPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.ShowCharacterPrefab");
    RegisterFields(builder);
}

ObjectModel::Character* InstantiateCharacterPrefab::GetCurrentItem()
{
    auto* manager = GameManager::InitialisedItems(&GameManager::Characters);
    // The manager can be null, so it is tested before Selected is called; there is then no current
    // item.
    return manager ? manager->Selected() : nullptr;
}

void InstantiateCharacterPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiateCharacterPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Characters.Components.InstantiateCharacterPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Characters::Components
