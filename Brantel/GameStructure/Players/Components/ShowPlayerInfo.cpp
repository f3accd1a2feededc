/*
 * Gives the generic item information display the game's player manager, and registers the
 * component together with the fields of its base.
 */
#include "Brantel/GameStructure/Players/Components/ShowPlayerInfo.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

// Null before the game manager is initialised, so callers need to allow for having no players yet.
ShowPlayerInfo::Manager* ShowPlayerInfo::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Players() : nullptr;
}

void ShowPlayerInfo::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowPlayerInfo, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.ShowPlayerInfo");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
