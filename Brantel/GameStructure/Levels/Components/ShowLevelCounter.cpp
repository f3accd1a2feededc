/*
 * Ties the generic counter display to levels by asking the game manager for the item manager of
 * one fixed type.
 */
#include "Brantel/GameStructure/Levels/Components/ShowLevelCounter.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Levels::Components {

GameItems::ObjectModel::IBaseGameItemManager* ShowLevelCounter::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Requested by item type because the base works with the untyped manager interface; null until
    // the game manager is initialised.
    return gameManager && gameManager->IsInitialised()
               ? gameManager->GetIBaseGameItemManager(Game::ObjectModel::GameConfiguration::GameItemType::Level)
               : nullptr;
}

void ShowLevelCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowLevelCounter, GameItems::Components::AbstractClasses::ShowGameItemCounter>(
        "Brantel.GameStructure.Levels.Components.ShowLevelCounter");
}

} // namespace Brantel::GameStructure::Levels::Components
