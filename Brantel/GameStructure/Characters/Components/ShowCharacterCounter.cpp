/*
 * Gives the counter display its item manager, looked up by the Character item type, and registers
 * the type.
 */
#include "Brantel/GameStructure/Characters/Components/ShowCharacterCounter.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Characters::Components {

GameItems::ObjectModel::IBaseGameItemManager* ShowCharacterCounter::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    // IsInitialised is asked only once the instance is known to exist; either test failing gives
    // null.
    return gameManager && gameManager->IsInitialised()
               ? gameManager->GetIBaseGameItemManager(Game::ObjectModel::GameConfiguration::GameItemType::Character)
               : nullptr;
}

void ShowCharacterCounter::RegisterType(Engine::TypeRegistry& registry)
{
    // No fields are added, since this class declares none of its own.
    registry.Class<ShowCharacterCounter, GameItems::Components::AbstractClasses::ShowGameItemCounter>(
        "Brantel.GameStructure.Characters.Components.ShowCharacterCounter");
}

} // namespace Brantel::GameStructure::Characters::Components
