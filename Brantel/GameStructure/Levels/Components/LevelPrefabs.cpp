/*
 * Binds two prefab components to the game manager's levels: one is given the whole level manager,
 * the other just the selected level.
 */
#include "Brantel/GameStructure/Levels/Components/LevelPrefabs.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

namespace Brantel::GameStructure::Levels::Components {

ShowLevelPrefab::Manager* ShowLevelPrefab::GetGameItemManager()
{
    // The member pointer tells the shared helper which of the game manager's item managers is
    // wanted.
    return GameManager::InitialisedItems(&GameManager::Levels);
}

void ShowLevelPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowLevelPrefab, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.ShowLevelPrefab");
    RegisterFields(builder);
}

ObjectModel::Level* InstantiateLevelPrefab::GetCurrentItem()
{
    auto* manager = GameManager::InitialisedItems(&GameManager::Levels);
    // The selection is read afresh on every call, so a later change of level is picked up; without
    // a manager there is no current level.
    return manager ? manager->Selected() : nullptr;
}

void InstantiateLevelPrefab::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<InstantiateLevelPrefab, GameObjects::Components::AbstractClasses::RunOnState>(
        "Brantel.GameStructure.Levels.Components.InstantiateLevelPrefab");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
