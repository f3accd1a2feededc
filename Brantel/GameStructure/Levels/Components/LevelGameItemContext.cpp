/*
 * Lets a level context work on the game manager's levels, and registers the component under its
 * full name.
 */
#include "Brantel/GameStructure/Levels/Components/LevelGameItemContext.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Levels::Components {

GameItems::ObjectModel::IBaseGameItemManager* LevelGameItemContext::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Null as long as there is no game manager or it is not initialised, so the result needs a
    // null check.
    return gameManager && gameManager->IsInitialised() ? gameManager->Levels() : nullptr;
}

void LevelGameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LevelGameItemContext, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.LevelGameItemContext");
}

} // namespace Brantel::GameStructure::Levels::Components
