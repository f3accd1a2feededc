/*
 * Five subclasses without fields of their own: each fixes a setter template's item type to
 * Character, overrides the manager lookup and declares its registration. What is set, and when, is
 * left to the templates. The method bodies are alike apart from the class names, so a change to
 * the lookup has to be made in all five.
 */
#pragma once
// The setters of Brantel/GameStructure/GameItems/Components/AbstractClasses bound to the game
// manager's characters: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetSprite.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetTransformFromGameItemVariable.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

namespace Brantel::GameStructure::Characters::Components {

class SetImageToCharacterSprite
    : public GameItems::Components::AbstractClasses::SetImageToSprite<ObjectModel::Character> {
public:
    // Manager is a type inherited from the template base, which is why the definition outside the
    // class has to spell it with the class name in front.
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetSpriteRendererToCharacterSprite
    : public GameItems::Components::AbstractClasses::SetSpriteRendererToSprite<ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetPositionFromCharacterVariable
    : public GameItems::Components::AbstractClasses::SetPositionFromGameItemVariable<ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetRotationFromCharacterVariable
    : public GameItems::Components::AbstractClasses::SetRotationFromGameItemVariable<ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetScaleFromCharacterVariable
    : public GameItems::Components::AbstractClasses::SetScaleFromGameItemVariable<ObjectModel::Character> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
