/*
 * Supplies the characters manager to the info display and registers the display together with its
 * fields.
 */
#include "Brantel/GameStructure/Characters/Components/ShowCharacterInfo.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

namespace Brantel::GameStructure::Characters::Components {

ShowCharacterInfo::Manager* ShowCharacterInfo::GetGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // The manager is looked up afresh on each call, so a null from before initialisation is not
    // remembered here.
    return gameManager && gameManager->IsInitialised() ? gameManager->Characters() : nullptr;
}

void ShowCharacterInfo::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowCharacterInfo, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.ShowCharacterInfo");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Characters::Components
