/*
 * Binds the generic item button to the game's players: the base asks GetGameItemManager for its
 * source, which GamePlayers answers, and RegisterType enters the class in the type registry.
 */
#include "Brantel/GameStructure/Players/Components/PlayerButtons.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

namespace {

// Null while there is no game manager or it is not yet initialised; Players() is not called in
// either case.
PlayerButton::Manager* GamePlayers()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Players() : nullptr;
}

} // namespace

PlayerButton::PlayerButton() : GameItemButton("Player") {}

PlayerButton::Manager* PlayerButton::GetGameItemManager() { return GamePlayers(); }

void PlayerButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<PlayerButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.PlayerButton");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
