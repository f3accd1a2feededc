/*
 * Connects a gradient background component to the game manager's characters and registers the
 * component under its full type name.
 */
#include "Brantel/GameStructure/Characters/Components/SetGradientBackgroundFromCharacterVariable.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

namespace Brantel::GameStructure::Characters::Components {

SetGradientBackgroundFromCharacterVariable::Manager* SetGradientBackgroundFromCharacterVariable::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // Null until the game manager exists and is initialised, so callers must be ready for no
    // manager.
    return gameManager && gameManager->IsInitialised() ? gameManager->Characters() : nullptr;
}

void SetGradientBackgroundFromCharacterVariable::RegisterType(Engine::TypeRegistry& registry)
{
    // The parent named here is GameItemContextBase, not the template the class derives from
    // directly.
    auto builder =
        registry.Class<SetGradientBackgroundFromCharacterVariable, GameItems::Components::GameItemContextBase>(
            "Brantel.GameStructure.Characters.Components.SetGradientBackgroundFromCharacterVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Characters::Components
