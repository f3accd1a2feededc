/*
 * Ties the gradient background template to the game's worlds by supplying their manager, and
 * registers the component.
 */
#include "Brantel/GameStructure/Worlds/Components/SetGradientBackgroundFromWorldVariable.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

SetGradientBackgroundFromWorldVariable::Manager* SetGradientBackgroundFromWorldVariable::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Null until the game manager exists and is initialised; the order of the checks keeps
    // Worlds() from being called before that.
    return gameManager && gameManager->IsInitialised() ? gameManager->Worlds() : nullptr;
}

void SetGradientBackgroundFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetGradientBackgroundFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetGradientBackgroundFromWorldVariable");
    // Adds the inherited fields to this class's own entry.
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
