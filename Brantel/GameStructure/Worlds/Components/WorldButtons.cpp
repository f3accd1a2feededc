/*
 * Binds three button components to the game's worlds: one to pick a world, one to create the
 * buttons and one to unlock. They share GameWorlds as their source, and picking an unlocked world
 * also switches the game's levels.
 */
#include "Brantel/GameStructure/Worlds/Components/WorldButtons.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"

namespace Brantel::GameStructure::Worlds::Components {

namespace {

WorldButton::Manager* GameWorlds()
{
    GameManager* gameManager = GameManager::Instance();
    // Null until the game manager exists and is initialised.
    return gameManager && gameManager->IsInitialised() ? gameManager->Worlds() : nullptr;
}

} // namespace

WorldButton::WorldButton() : GameItemButton("World") {}

WorldButton::Manager* WorldButton::GetGameItemManager() { return GameWorlds(); }

void WorldButton::ClickUnlocked()
{
    GameManager* gameManager = GameManager::Instance();
    // The world's levels are set before the base click runs, so what that click starts already
    // finds them. Without a world or game manager this step is skipped, but the base click still
    // happens.
    if (ObjectModel::World* world = GetGameItem<ObjectModel::World>(); world && gameManager)
        gameManager->SetLevels(world->Levels());
    GameItemButton::ClickUnlocked();
}

void WorldButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<WorldButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.WorldButton");
    RegisterFields(builder);
}

// The second string must equal the name under which WorldButton::RegisterType registers the
// button.
CreateWorldButtons::CreateWorldButtons()
    : CreateGameItemButtons("Buttons/WorldButton", "Brantel.GameStructure.Worlds.Components.WorldButton", "Menu")
{}

CreateWorldButtons::Manager* CreateWorldButtons::GetGameItemManager() { return GameWorlds(); }

void CreateWorldButtons::RegisterType(Engine::TypeRegistry& registry)
{
    // The parent is MonoBehaviour here, whereas the two button classes register under
    // GameItemContextBase.
    auto builder = registry.Class<CreateWorldButtons, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Worlds.Components.CreateWorldButtons");
    RegisterFields(builder);
}

UnlockWorldButton::UnlockWorldButton() : UnlockGameItemButton("World") {}

UnlockWorldButton::Manager* UnlockWorldButton::GetGameItemManager() { return GameWorlds(); }

void UnlockWorldButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<UnlockWorldButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Worlds.Components.UnlockWorldButton");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Worlds::Components
