/*
 * Supplies what differs between the five world setters: the manager they read and the name they
 * are registered by. The work of setting a sprite, position, rotation or scale stays in the base
 * templates, which ask for the manager through GetGameItemManager. The lookup is made on every
 * call and nothing is kept here, so no setter holds a manager of its own.
 */
#include "Brantel/GameStructure/Worlds/Components/WorldSetters.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

SetImageToWorldSprite::Manager* SetImageToWorldSprite::GetGameItemManager()
{
    // The pointer to member picks the worlds out of the game manager; InitialisedItems does the
    // check of its state.
    return GameManager::InitialisedItems(&GameManager::Worlds);
}

void SetImageToWorldSprite::RegisterType(Engine::TypeRegistry& registry)
{
    // GameItemContextBase is named as the base, passing over the SetImageToSprite template.
    // RegisterFields then fills the same builder, so it has to follow the Class call.
    auto builder = registry.Class<SetImageToWorldSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetImageToWorldSprite");
    RegisterFields(builder);
}

SetSpriteRendererToWorldSprite::Manager* SetSpriteRendererToWorldSprite::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Worlds);
}

void SetSpriteRendererToWorldSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetSpriteRendererToWorldSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetSpriteRendererToWorldSprite");
    RegisterFields(builder);
}

SetPositionFromWorldVariable::Manager* SetPositionFromWorldVariable::GetGameItemManager()
{
    // Must stay the same source as in the sprite setters, or the transform and the picture could
    // come from different items.
    return GameManager::InitialisedItems(&GameManager::Worlds);
}

void SetPositionFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    // The string is the registered name of the type, written out by hand, so renaming the class
    // does not change it.
    auto builder = registry.Class<SetPositionFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetPositionFromWorldVariable");
    RegisterFields(builder);
}

SetRotationFromWorldVariable::Manager* SetRotationFromWorldVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Worlds);
}

void SetRotationFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetRotationFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetRotationFromWorldVariable");
    RegisterFields(builder);
}

SetScaleFromWorldVariable::Manager* SetScaleFromWorldVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Worlds);
}

void SetScaleFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetScaleFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetScaleFromWorldVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
