/*
 * Ties five setters to the game's players: two for a player's sprite, three for position, rotation
 * and scale from a player's variable. The work itself lies in the base templates, which get their
 * manager from GetGameItemManager. The five overrides have the same body and the five
 * registrations the same shape, so a change to one usually belongs in the others.
 */
#include "Brantel/GameStructure/Players/Components/PlayerSetters.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

// Keeps no copy of the manager: it is fetched again on each call.
SetImageToPlayerSprite::Manager* SetImageToPlayerSprite::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Players);
}

void SetImageToPlayerSprite::RegisterType(Engine::TypeRegistry& registry)
{
    // The parent given to the registry is GameItemContextBase, although the direct C++ base is a
    // setter template.
    auto builder = registry.Class<SetImageToPlayerSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetImageToPlayerSprite");
    // Inherited from the base, and handed the same builder so that its entries land on this class.
    RegisterFields(builder);
}

SetSpriteRendererToPlayerSprite::Manager* SetSpriteRendererToPlayerSprite::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Players);
}

void SetSpriteRendererToPlayerSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetSpriteRendererToPlayerSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetSpriteRendererToPlayerSprite");
    RegisterFields(builder);
}

SetPositionFromPlayerVariable::Manager* SetPositionFromPlayerVariable::GetGameItemManager()
{
    // Players is passed as a pointer to member, not called here; InitialisedItems finds the game
    // manager itself.
    return GameManager::InitialisedItems(&GameManager::Players);
}

void SetPositionFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetPositionFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetPositionFromPlayerVariable");
    RegisterFields(builder);
}

SetRotationFromPlayerVariable::Manager* SetRotationFromPlayerVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Players);
}

void SetRotationFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetRotationFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetRotationFromPlayerVariable");
    RegisterFields(builder);
}

SetScaleFromPlayerVariable::Manager* SetScaleFromPlayerVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Players);
}

void SetScaleFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetScaleFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetScaleFromPlayerVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
