/*
 * Resolves the context's item manager by asking the game manager on each call; nothing is kept
 * here, so the answer can change from null to the characters after initialisation.
 */
#include "Brantel/GameStructure/Characters/Components/CharacterGameItemContext.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Characters::Components {

GameItems::ObjectModel::IBaseGameItemManager* CharacterGameItemContext::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Characters() : nullptr;
}

void CharacterGameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    // Adds no fields of its own, only the type and its base.
    registry.Class<CharacterGameItemContext, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.CharacterGameItemContext");
}

} // namespace Brantel::GameStructure::Characters::Components
