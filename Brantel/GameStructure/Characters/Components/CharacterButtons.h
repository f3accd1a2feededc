/*
 * Three thin subclasses of item component templates, each fixing the item type to Character and
 * supplying the manager to work with. The manager overrides can answer null, so a caller has to
 * allow for that.
 */
#pragma once
// Character menus: the button of one character, the creator of a row of them and the unlock button for them.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/CreateGameItemButtons.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/UnlockGameItemButton.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

namespace Brantel::GameStructure::Characters::Components {

class CharacterButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Character> {
public:
    CharacterButton();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// Takes CharacterButton as a template argument too, which ties the row to that button type.
class CreateCharacterButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<CharacterButton, ObjectModel::Character> {
public:
    CreateCharacterButtons();
    // Looked up at each call and not stored, so the answer can change from null to the characters
    // as start-up proceeds.
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class UnlockCharacterButton
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::Character> {
public:
    UnlockCharacterButton();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
