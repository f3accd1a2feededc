/*
 * Supplies the game manager's levels to the components that set sprites, positions, rotations and
 * scales. Each GetGameItemManager override answers one question, which manager to use, and the
 * rest of the work stays in the template bases. Each RegisterType opens a builder under the
 * component's full name and hands it to RegisterFields.
 */
#include "Brantel/GameStructure/Levels/Components/LevelSetters.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

namespace Brantel::GameStructure::Levels::Components {

SetImageToLevelSprite::Manager* SetImageToLevelSprite::GetGameItemManager()
{
    // Looked up on each call and not kept here, so a call made before the levels exist does not
    // fix the answer for later ones.
    return GameManager::InitialisedItems(&GameManager::Levels);
}

void SetImageToLevelSprite::RegisterType(Engine::TypeRegistry& registry)
{
    // The base named to the registry is GameItemContextBase, not the template class this component
    // directly derives from.
    auto builder = registry.Class<SetImageToLevelSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.SetImageToLevelSprite");
    // Class receives just the type, its base and its name; the fields are left to this call.
    RegisterFields(builder);
}

SetSpriteRendererToLevelSprite::Manager* SetSpriteRendererToLevelSprite::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Levels);
}

void SetSpriteRendererToLevelSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetSpriteRendererToLevelSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.SetSpriteRendererToLevelSprite");
    RegisterFields(builder);
}

SetPositionFromLevelVariable::Manager* SetPositionFromLevelVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Levels);
}

void SetPositionFromLevelVariable::RegisterType(Engine::TypeRegistry& registry)
{
    // The registered name is a literal, so renaming the class does not change it.
    auto builder = registry.Class<SetPositionFromLevelVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.SetPositionFromLevelVariable");
    RegisterFields(builder);
}

SetRotationFromLevelVariable::Manager* SetRotationFromLevelVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Levels);
}

void SetRotationFromLevelVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetRotationFromLevelVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.SetRotationFromLevelVariable");
    RegisterFields(builder);
}

SetScaleFromLevelVariable::Manager* SetScaleFromLevelVariable::GetGameItemManager()
{
    return GameManager::InitialisedItems(&GameManager::Levels);
}

void SetScaleFromLevelVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetScaleFromLevelVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.SetScaleFromLevelVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
