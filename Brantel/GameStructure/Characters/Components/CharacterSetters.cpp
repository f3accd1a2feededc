/*
 * Supplies five setter components, two for sprites and three for transforms, with the characters'
 * manager. Each GetGameItemManager passes the Characters member pointer to
 * GameManager::InitialisedItems, so one helper decides what comes back, and the lookup is repeated
 * on every call. Each RegisterType first creates the type entry with its dotted name and
 * GameItemContextBase as base, then passes the builder to RegisterFields.
 */
#include "Brantel/GameStructure/Characters/Components/CharacterSetters.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"

namespace Brantel::GameStructure::Characters::Components {

SetImageToCharacterSprite::Manager* SetImageToCharacterSprite::GetGameItemManager()
{
    // No game manager object is passed, only which accessor to use, so InitialisedItems has to
    // find the instance itself.
    return GameManager::InitialisedItems(&GameManager::Characters);
}

void SetImageToCharacterSprite::RegisterType(Engine::TypeRegistry& registry)
{
    // Kept in a variable so that RegisterFields can go on describing this same type.
    auto builder = registry.Class<SetImageToCharacterSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.SetImageToCharacterSprite");
    RegisterFields(builder);
}

SetSpriteRendererToCharacterSprite::Manager* SetSpriteRendererToCharacterSprite::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Characters);
}

void SetSpriteRendererToCharacterSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetSpriteRendererToCharacterSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.SetSpriteRendererToCharacterSprite");
    RegisterFields(builder);
}

SetPositionFromCharacterVariable::Manager* SetPositionFromCharacterVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Characters);
}

void SetPositionFromCharacterVariable::RegisterType(Engine::TypeRegistry& registry)
{
    // Renaming the C++ class leaves this string as it is; the two are tied only by hand.
    auto builder = registry.Class<SetPositionFromCharacterVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.SetPositionFromCharacterVariable");
    RegisterFields(builder);
}

SetRotationFromCharacterVariable::Manager* SetRotationFromCharacterVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Characters);
}

void SetRotationFromCharacterVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetRotationFromCharacterVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.SetRotationFromCharacterVariable");
    RegisterFields(builder);
}

SetScaleFromCharacterVariable::Manager* SetScaleFromCharacterVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Characters);
}

void SetScaleFromCharacterVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetScaleFromCharacterVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Characters.Components.SetScaleFromCharacterVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Characters::Components
