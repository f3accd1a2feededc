#include "Brantel/GameStructure/Characters/Components/CharacterPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

namespace Brantel::GameStructure::Characters::Components {

namespace {
GameItems::ObjectModel::GameItemManager<ObjectModel::Character, GameItems::ObjectModel::GameItem>* KindManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Characters() : nullptr;
}
} // namespace

ShowCharacterPrefab::Manager* ShowCharacterPrefab::GetGameItemManager() { return KindManager(); }

void ShowCharacterPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowCharacterPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.ShowCharacterPrefab");
    RegisterFields(builder);
}

ObjectModel::Character* InstantiateCharacterPrefab::GetCurrentItem()
{
    auto* manager = KindManager();
    return manager ? manager->Selected() : nullptr;
}

void InstantiateCharacterPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiateCharacterPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Characters.Components.InstantiateCharacterPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Characters::Components
