/*
 * Feeds the gradient background setter with the game's player manager and registers the component,
 * leaving the choice of variables and the colouring to the base template.
 */
#include "Brantel/GameStructure/Players/Components/SetGradientBackgroundFromPlayerVariable.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

SetGradientBackgroundFromPlayerVariable::Manager* SetGradientBackgroundFromPlayerVariable::GetGameItemManager()
{
    // The instance is looked up on each call, so a null given before the game manager is
    // initialised does not stick.
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Players() : nullptr;
}

void SetGradientBackgroundFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetGradientBackgroundFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetGradientBackgroundFromPlayerVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
