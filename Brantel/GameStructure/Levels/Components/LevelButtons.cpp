/*
 * Binds the shared button templates to levels, with all three classes reading the level set from
 * GameManager through one local helper. LevelButton adds stars: Awake finds the star objects by
 * name and stores them in fields, and SetupDisplay switches them on or off from the level's state.
 * Awake therefore has to come before the first useful SetupDisplay. Star objects that are missing
 * are skipped.
 */
#include "Brantel/GameStructure/Levels/Components/LevelButtons.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

namespace Brantel::GameStructure::Levels::Components {

namespace {

LevelButton::Manager* GameLevels()
{
    GameManager* gameManager = GameManager::Instance();
    // A GameManager that exists but is not yet initialised counts as none, so callers must cope
    // with null during start-up.
    return gameManager && gameManager->IsInitialised() ? gameManager->Levels() : nullptr;
}

} // namespace

LevelButton::LevelButton() : GameItemButton("Level") {}

LevelButton::Manager* LevelButton::GetGameItemManager() { return GameLevels(); }

void LevelButton::Awake()
{
    auto find = [this](const char* name) {
        return Engine::Ref<Engine::GameObject>(
            GameObjects::GameObjectHelper::GetChildNamedGameObject(gameObject(), name, true));
    };
    // These assignments replace whatever the registered fields held before, so the child names
    // decide which objects are used.
    StarsWonGameObject = find("StarsWon");
    Star1WonGameObject = find("Star1Won");
    Star1NotWonGameObject = find("Star1NotWon");
    Star2WonGameObject = find("Star2Won");
    Star2NotWonGameObject = find("Star2NotWon");
    Star3WonGameObject = find("Star3Won");
    Star3NotWonGameObject = find("Star3NotWon");
    Star4WonGameObject = find("Star4Won");
    Star4NotWonGameObject = find("Star4NotWon");
    // Runs last so that the star references are already in place for anything the base does in its
    // Awake.
    GameItemButton::Awake();
}

void LevelButton::SetupDisplay()
{
    GameItemButton::SetupDisplay();
    const ObjectModel::Level* level = GetGameItem<ObjectModel::Level>();
    // Without a level the star objects keep the state they had.
    if (!level)
        return;
    if (Engine::GameObject* stars = StarsWonGameObject.get())
        stars->SetActive(level->IsUnlocked());
    // The row order matters: a row's index is the number of its bit in StarsWon, so Star1 is bit 0
    // and Star4 is bit 3.
    const std::array<std::pair<Engine::GameObject*, Engine::GameObject*>, 4> faces = {{
        {Star1WonGameObject.get(), Star1NotWonGameObject.get()},
        {Star2WonGameObject.get(), Star2NotWonGameObject.get()},
        {Star3WonGameObject.get(), Star3NotWonGameObject.get()},
        {Star4WonGameObject.get(), Star4NotWonGameObject.get()},
    }};
    for (size_t star = 0; star < faces.size(); ++star) {
        // For StarsWon() == 5 (binary 0101), stars 0 and 2 are won: Star1Won, Star2NotWon,
        // Star3Won and Star4NotWon become active and their counterparts inactive.
        const bool won = (level->StarsWon() & (1 << star)) != 0;
        // Each half of a pair is checked on its own, so a button may have just one of the two
        // objects.
        if (Engine::GameObject* shown = faces[star].first)
            shown->SetActive(won);
        if (Engine::GameObject* notShown = faces[star].second)
            notShown->SetActive(!won);
    }
}

void LevelButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<LevelButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.LevelButton");
    // The star fields are chained onto what RegisterFields returns, so they join the shared fields
    // under the same type.
    RegisterFields(builder)
        .Field("StarsWonGameObject", &LevelButton::StarsWonGameObject)
        .Field("Star1WonGameObject", &LevelButton::Star1WonGameObject)
        .Field("Star1NotWonGameObject", &LevelButton::Star1NotWonGameObject)
        .Field("Star2WonGameObject", &LevelButton::Star2WonGameObject)
        .Field("Star2NotWonGameObject", &LevelButton::Star2NotWonGameObject)
        .Field("Star3WonGameObject", &LevelButton::Star3WonGameObject)
        .Field("Star3NotWonGameObject", &LevelButton::Star3NotWonGameObject)
        .Field("Star4WonGameObject", &LevelButton::Star4WonGameObject)
        .Field("Star4NotWonGameObject", &LevelButton::Star4NotWonGameObject);
}

// The second string must stay equal to the name registered in LevelButton::RegisterType. Unlike
// the generic creator, this one passes "Game" as its third argument instead of nullopt.
CreateLevelButtons::CreateLevelButtons()
    : CreateGameItemButtons("Buttons/LevelButton", "Brantel.GameStructure.Levels.Components.LevelButton", "Game")
{}

CreateLevelButtons::Manager* CreateLevelButtons::GetGameItemManager() { return GameLevels(); }

void CreateLevelButtons::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<CreateLevelButtons, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Levels.Components.CreateLevelButtons");
    RegisterFields(builder);
}

UnlockLevelButton::UnlockLevelButton() : UnlockGameItemButton("Level") {}

// Null until GameManager is initialised, as for the other two level classes.
UnlockLevelButton::Manager* UnlockLevelButton::GetGameItemManager() { return GameLevels(); }

void UnlockLevelButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<UnlockLevelButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.Levels.Components.UnlockLevelButton");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
