/*
 * Points the counter display at the game's worlds and registers the component.
 */
#include "Brantel/GameStructure/Worlds/Components/ShowWorldCounter.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Worlds::Components {

GameItems::ObjectModel::IBaseGameItemManager* ShowWorldCounter::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Asks by item type and gets the general manager interface, not the typed world manager. The
    // result is null until the game manager exists and is initialised.
    return gameManager && gameManager->IsInitialised()
               ? gameManager->GetIBaseGameItemManager(Game::ObjectModel::GameConfiguration::GameItemType::World)
               : nullptr;
}

void ShowWorldCounter::RegisterType(Engine::TypeRegistry& registry)
{
    // Registered directly under ShowGameItemCounter, with no fields added here.
    registry.Class<ShowWorldCounter, GameItems::Components::AbstractClasses::ShowGameItemCounter>(
        "Brantel.GameStructure.Worlds.Components.ShowWorldCounter");
}

} // namespace Brantel::GameStructure::Worlds::Components
