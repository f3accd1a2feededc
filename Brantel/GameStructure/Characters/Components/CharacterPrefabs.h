/*
 * Two subclasses that fix the item type of the prefab templates to Character and answer one
 * question each: which manager to use, or which character is current.
 */
#pragma once
// The object template components bound to the game manager's characters: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/InstantiatePrefab.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowPrefab.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

namespace Brantel::GameStructure::Characters::Components {

class ShowCharacterPrefab : public GameItems::Components::AbstractClasses::ShowPrefab<ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class InstantiateCharacterPrefab
    : public GameItems::Components::AbstractClasses::InstantiatePrefab<ObjectModel::Character> {
public:
    // The selected character, looked up at the time of the call; null when no manager is
    // available.
    ObjectModel::Character* GetCurrentItem() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
