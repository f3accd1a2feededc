/*
 * Declares five components that apply a player's sprite, or a position, rotation or scale held in
 * a player's variable. Each derives from a generic setter with Player as its item type, overrides
 * GetGameItemManager to name the source, and has a RegisterType of its own.
 */
#pragma once
// The setters of Brantel/GameStructure/GameItems/Components/AbstractClasses bound to the game
// manager's players: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetSprite.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetTransformFromGameItemVariable.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

namespace Brantel::GameStructure::Players::Components {

class SetImageToPlayerSprite : public GameItems::Components::AbstractClasses::SetImageToSprite<ObjectModel::Player> {
public:
    // Manager is a type name inherited from the template, so the return type matches the base for
    // Player.
    Manager* GetGameItemManager() override;
    // Static, so it is not reached through the base: a further setter needs its own to be
    // registered under its own name.
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetSpriteRendererToPlayerSprite
    : public GameItems::Components::AbstractClasses::SetSpriteRendererToSprite<ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetPositionFromPlayerVariable
    : public GameItems::Components::AbstractClasses::SetPositionFromGameItemVariable<ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetRotationFromPlayerVariable
    : public GameItems::Components::AbstractClasses::SetRotationFromGameItemVariable<ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetScaleFromPlayerVariable
    : public GameItems::Components::AbstractClasses::SetScaleFromGameItemVariable<ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
