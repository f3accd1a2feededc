#include "Brantel/GameStructure/Players/Components/PlayerSetters.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"

namespace Brantel::GameStructure::Players::Components {

namespace {
GameItems::ObjectModel::GameItemManager<ObjectModel::Player, GameItems::ObjectModel::GameItem>* KindManager()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager && gameManager->IsInitialised() ? gameManager->Players() : nullptr;
}
} // namespace

SetImageToPlayerSprite::Manager* SetImageToPlayerSprite::GetGameItemManager() { return KindManager(); }

void SetImageToPlayerSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetImageToPlayerSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetImageToPlayerSprite");
    RegisterFields(builder);
}

SetSpriteRendererToPlayerSprite::Manager* SetSpriteRendererToPlayerSprite::GetGameItemManager()
{
    return KindManager();
}

void SetSpriteRendererToPlayerSprite::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetSpriteRendererToPlayerSprite, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetSpriteRendererToPlayerSprite");
    RegisterFields(builder);
}

SetPositionFromPlayerVariable::Manager* SetPositionFromPlayerVariable::GetGameItemManager() { return KindManager(); }

void SetPositionFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetPositionFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetPositionFromPlayerVariable");
    RegisterFields(builder);
}

SetRotationFromPlayerVariable::Manager* SetRotationFromPlayerVariable::GetGameItemManager() { return KindManager(); }

void SetRotationFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetRotationFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetRotationFromPlayerVariable");
    RegisterFields(builder);
}

SetScaleFromPlayerVariable::Manager* SetScaleFromPlayerVariable::GetGameItemManager() { return KindManager(); }

void SetScaleFromPlayerVariable::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<SetScaleFromPlayerVariable, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Players.Components.SetScaleFromPlayerVariable");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Players::Components
