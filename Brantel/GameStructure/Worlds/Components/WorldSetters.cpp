#include "Brantel/GameStructure/Worlds/Components/WorldSetters.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

namespace {
GameItems::ObjectModel::GameItemManager<ObjectModel::World, GameItems::ObjectModel::GameItem>* KindManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Worlds() : nullptr;
}
} // namespace

SetImageToWorldSprite::Manager* SetImageToWorldSprite::GetGameItemManager() { return KindManager(); }

void SetImageToWorldSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetImageToWorldSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetImageToWorldSprite");
    RegisterFields(builder);
}

SetSpriteRendererToWorldSprite::Manager* SetSpriteRendererToWorldSprite::GetGameItemManager() { return KindManager(); }

void SetSpriteRendererToWorldSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetSpriteRendererToWorldSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetSpriteRendererToWorldSprite");
    RegisterFields(builder);
}

SetPositionFromWorldVariable::Manager* SetPositionFromWorldVariable::GetGameItemManager() { return KindManager(); }

void SetPositionFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetPositionFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetPositionFromWorldVariable");
    RegisterFields(builder);
}

SetRotationFromWorldVariable::Manager* SetRotationFromWorldVariable::GetGameItemManager() { return KindManager(); }

void SetRotationFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetRotationFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetRotationFromWorldVariable");
    RegisterFields(builder);
}

SetScaleFromWorldVariable::Manager* SetScaleFromWorldVariable::GetGameItemManager() { return KindManager(); }

void SetScaleFromWorldVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetScaleFromWorldVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.SetScaleFromWorldVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
