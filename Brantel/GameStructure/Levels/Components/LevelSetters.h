/*
 * Declares the level versions of the generic sprite and transform setters. Each class fixes the
 * item type of its template base to ObjectModel::Level and overrides GetGameItemManager, through
 * which the base reaches the levels.
 */
#pragma once
// The setters of Brantel/GameStructure/GameItems/Components/AbstractClasses bound to the game
// manager's levels: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetSprite.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetTransformFromGameItemVariable.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

namespace Brantel::GameStructure::Levels::Components {

// Declares no fields of its own, so whatever RegisterFields adds for it belongs to the base.
class SetImageToLevelSprite : public GameItems::Components::AbstractClasses::SetImageToSprite<ObjectModel::Level> {
public:
    // Manager is a type name inherited from the template base, which keeps the override's return
    // type in step with the item type.
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetSpriteRendererToLevelSprite
    : public GameItems::Components::AbstractClasses::SetSpriteRendererToSprite<ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

// Position, rotation and scale are separate components, so an object can take one from a level
// variable without the others.
class SetPositionFromLevelVariable
    : public GameItems::Components::AbstractClasses::SetPositionFromGameItemVariable<ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetRotationFromLevelVariable
    : public GameItems::Components::AbstractClasses::SetRotationFromGameItemVariable<ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetScaleFromLevelVariable
    : public GameItems::Components::AbstractClasses::SetScaleFromGameItemVariable<ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
