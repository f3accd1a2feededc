/*
 * Supplies the world manager to the item info template and registers the component.
 */
#include "Brantel/GameStructure/Worlds/Components/ShowWorldInfo.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

ShowWorldInfo::Manager* ShowWorldInfo::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Null until the game manager exists and is initialised, so early callers must expect no
    // manager.
    return gameManager && gameManager->IsInitialised() ? gameManager->Worlds() : nullptr;
}

void ShowWorldInfo::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowWorldInfo, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.ShowWorldInfo");
    // Adds the inherited fields to this class's own entry.
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
