/*
 * Binds the generic button, button-row and unlock components to the game's characters. The three
 * manager overrides share GameCharacters, so they answer alike: the characters once the game
 * manager exists and is initialised, null before. Each RegisterType opens a type entry under a
 * dotted name and then has RegisterFields add to it.
 */
#include "Brantel/GameStructure/Characters/Components/CharacterButtons.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

namespace Brantel::GameStructure::Characters::Components {

namespace {

CharacterButton::Manager* GameCharacters()
{
    GameManager* gameManager = GameManager::Instance();
    // Instance can be null, so it is tested before IsInitialised is called on it.
    return gameManager && gameManager->IsInitialised() ? gameManager->Characters() : nullptr;
}

} // namespace

CharacterButton::CharacterButton() : GameItemButton("Character") {}

CharacterButton::Manager* CharacterButton::GetGameItemManager() { return GameCharacters(); }

void CharacterButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<CharacterButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.CharacterButton");
    RegisterFields(builder);
}

// The second string repeats the name CharacterButton is registered under, so keep the two the same
// when renaming.
CreateCharacterButtons::CreateCharacterButtons()
    : CreateGameItemButtons("Buttons/CharacterButton", "Brantel.GameStructure.Characters.Components.CharacterButton",
                            std::nullopt)
{}

CreateCharacterButtons::Manager* CreateCharacterButtons::GetGameItemManager() { return GameCharacters(); }

void CreateCharacterButtons::RegisterType(Engine::TypeRegistry& registry)
{
    // Registered with MonoBehaviour as its base, unlike the two buttons, which name
    // GameItemContextBase.
    auto builder = registry.Class<CreateCharacterButtons, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Characters.Components.CreateCharacterButtons");
    RegisterFields(builder);
}

UnlockCharacterButton::UnlockCharacterButton() : UnlockGameItemButton("Character") {}

UnlockCharacterButton::Manager* UnlockCharacterButton::GetGameItemManager() { return GameCharacters(); }

void UnlockCharacterButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<UnlockCharacterButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.UnlockCharacterButton");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Characters::Components
