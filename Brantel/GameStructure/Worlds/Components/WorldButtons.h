#pragma once
// World menus: the button of one world, the creator of a row of them and the unlock button for them.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/CreateGameItemButtons.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/UnlockGameItemButton.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

namespace Brantel::GameStructure::Worlds::Components {

class WorldButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::World> {
public:
    WorldButton();
    Manager* GetGameItemManager() override;
    /// Makes the world's own levels the game manager's levels first, so the next scene lists them.
    void ClickUnlocked() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class CreateWorldButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<WorldButton, ObjectModel::World> {
public:
    CreateWorldButtons();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class UnlockWorldButton : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::World> {
public:
    UnlockWorldButton();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components
