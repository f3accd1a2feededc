#include "Brantel/GameStructure/Levels/Components/LevelPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

namespace Brantel::GameStructure::Levels::Components {

namespace {
GameItems::ObjectModel::GameItemManager<ObjectModel::Level, GameItems::ObjectModel::GameItem>* KindManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Levels() : nullptr;
}
} // namespace

ShowLevelPrefab::Manager* ShowLevelPrefab::GetGameItemManager() { return KindManager(); }

void ShowLevelPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowLevelPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.ShowLevelPrefab");
    RegisterFields(builder);
}

ObjectModel::Level* InstantiateLevelPrefab::GetCurrentItem()
{
    auto* manager = KindManager();
    return manager ? manager->Selected() : nullptr;
}

void InstantiateLevelPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiateLevelPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Levels.Components.InstantiateLevelPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
