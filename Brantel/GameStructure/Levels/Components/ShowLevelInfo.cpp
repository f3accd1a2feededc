/*
 * Lets the level information display find its level through the game manager's levels.
 */
#include "Brantel/GameStructure/Levels/Components/ShowLevelInfo.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

namespace Brantel::GameStructure::Levels::Components {

ShowLevelInfo::Manager* ShowLevelInfo::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Null before the game manager is initialised, even if the instance already exists.
    return gameManager && gameManager->IsInitialised() ? gameManager->Levels() : nullptr;
}

void ShowLevelInfo::RegisterType(Engine::TypeRegistry& registry)
{
    // The builder is kept because RegisterFields goes on to add to the same class entry.
    auto builder = registry.Class<ShowLevelInfo, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.ShowLevelInfo");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
