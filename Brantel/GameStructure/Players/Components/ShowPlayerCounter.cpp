/*
 * Points the generic counter display at the game's players and registers it with
 * ShowGameItemCounter as its parent, adding no fields.
 */
#include "Brantel/GameStructure/Players/Components/ShowPlayerCounter.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Players::Components {

GameItems::ObjectModel::IBaseGameItemManager* ShowPlayerCounter::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // The item type is fixed to Player here, and null is returned until the game manager exists
    // and is initialised.
    return gameManager && gameManager->IsInitialised()
               ? gameManager->GetIBaseGameItemManager(Game::ObjectModel::GameConfiguration::GameItemType::Player)
               : nullptr;
}

void ShowPlayerCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowPlayerCounter, GameItems::Components::AbstractClasses::ShowGameItemCounter>(
        "Brantel.GameStructure.Players.Components.ShowPlayerCounter");
}

} // namespace Brantel::GameStructure::Players::Components
