/*
 * Declares five components that take a sprite, position, rotation or scale from a world. Each
 * instantiates a base template with World, overrides the manager lookup that the template calls,
 * and has its own RegisterType, which must be run for the component to be known to the registry.
 */
#pragma once
// The setters of Brantel/GameStructure/GameItems/Components/AbstractClasses bound to the game
// manager's worlds: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetSprite.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetTransformFromGameItemVariable.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

namespace Brantel::GameStructure::Worlds::Components {

// Works on an image; the next class is its counterpart for a sprite renderer.
class SetImageToWorldSprite : public GameItems::Components::AbstractClasses::SetImageToSprite<ObjectModel::World> {
public:
    // Manager is a type name inherited from the template, so the return type follows from the
    // World argument.
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetSpriteRendererToWorldSprite
    : public GameItems::Components::AbstractClasses::SetSpriteRendererToSprite<ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

// This and the two classes after it differ only in the part of the transform that their base
// template sets.
class SetPositionFromWorldVariable
    : public GameItems::Components::AbstractClasses::SetPositionFromGameItemVariable<ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetRotationFromWorldVariable
    : public GameItems::Components::AbstractClasses::SetRotationFromGameItemVariable<ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetScaleFromWorldVariable
    : public GameItems::Components::AbstractClasses::SetScaleFromGameItemVariable<ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components
