/*
 * Resolves a game item context against the game manager's worlds and registers the component by
 * its full name.
 */
#include "Brantel/GameStructure/Worlds/Components/WorldGameItemContext.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Worlds::Components {

GameItems::ObjectModel::IBaseGameItemManager* WorldGameItemContext::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // A missing game manager and one not yet initialised both give null, so the worlds are read
    // only after initialisation.
    return gameManager && gameManager->IsInitialised() ? gameManager->Worlds() : nullptr;
}

void WorldGameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<WorldGameItemContext, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.WorldGameItemContext");
}

} // namespace Brantel::GameStructure::Worlds::Components
