/*
 * Gives a game item context the game's player manager through the general IBaseGameItemManager
 * interface, and registers the component without fields of its own.
 */
#include "Brantel/GameStructure/Players/Components/PlayerGameItemContext.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Players::Components {

GameItems::ObjectModel::IBaseGameItemManager* PlayerGameItemContext::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // The && stops at a null manager, so IsInitialised is asked only of an existing one.
    return gameManager && gameManager->IsInitialised() ? gameManager->Players() : nullptr;
}

void PlayerGameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<PlayerGameItemContext, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.PlayerGameItemContext");
}

} // namespace Brantel::GameStructure::Players::Components
