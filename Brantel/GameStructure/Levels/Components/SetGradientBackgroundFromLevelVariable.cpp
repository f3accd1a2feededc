/*
 * Gives the gradient background component the level manager to read from, and registers it.
 */
#include "Brantel/GameStructure/Levels/Components/SetGradientBackgroundFromLevelVariable.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

namespace Brantel::GameStructure::Levels::Components {

SetGradientBackgroundFromLevelVariable::Manager* SetGradientBackgroundFromLevelVariable::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // The pointer test comes first because IsInitialised is called through it; either failing
    // gives null, not a partly set up manager.
    return gameManager && gameManager->IsInitialised() ? gameManager->Levels() : nullptr;
}

void SetGradientBackgroundFromLevelVariable::RegisterType(Engine::TypeRegistry& registry)
{
    // Registered with GameItemContextBase as its base; the template class in between is not named
    // to the registry.
    auto builder = registry.Class<SetGradientBackgroundFromLevelVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.SetGradientBackgroundFromLevelVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
