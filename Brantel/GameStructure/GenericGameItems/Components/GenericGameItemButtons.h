/*
 * Fixes the item type of three shared templates to GenericGameItem. The subclasses add no state:
 * each supplies its constructor strings, its type registration and an override of
 * GetGameItemManager, through which the items are reached.
 */
#pragma once
// Menus of generic items: the button of one item, the creator of a row of them and the unlock button for them.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/CreateGameItemButtons.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/UnlockGameItemButton.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"

namespace Brantel::GameStructure::GenericGameItems::Components {

class GenericGameItemButton
    : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::GenericGameItem> {
public:
    GenericGameItemButton();
    // The pointer is borrowed: GenericGameItemManager owns the items through a unique_ptr. It can
    // be null, so check it before use.
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// Has to follow GenericGameItemButton, which is its first template argument.
class CreateGenericGameItemButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<GenericGameItemButton,
                                                                           ObjectModel::GenericGameItem> {
public:
    CreateGenericGameItemButtons();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class UnlockGenericGameItemButton
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::GenericGameItem> {
public:
    UnlockGenericGameItemButton();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GenericGameItems::Components
