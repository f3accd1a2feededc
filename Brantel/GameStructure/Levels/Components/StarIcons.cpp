/*
 * Builds a row of star icons and switches each one by whether its star is won. CreateStarIcons
 * copies a template and writes a star number into each copy; the copy then checks that star in the
 * current level. Both components find the level through LevelManager, so it has to exist before
 * they start for the level's state to count.
 */
#include "Brantel/GameStructure/Levels/Components/StarIcons.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Levels::Components {

namespace {

// Null both without a LevelManager and when no level is selected.
ObjectModel::Level* CurrentLevel()
{
    LevelManager* levelManager = LevelManager::Instance();
    return levelManager ? levelManager->Level() : nullptr;
}

} // namespace

void EnableBasedUponNumberOfStarsWon::Start()
{
    if (ObjectModel::Level* level = CurrentLevel()) {
        // Nothing has changed yet, so the same star bits are passed twice; IsConditionMet looks at
        // just the level.
        Messages::StarsWonMessage current(level, level->StarsWon(), level->StarsWon());
        RunMethod(&current);
    }
    EnableDisableGameObjectMessaging::Start();
}

bool EnableBasedUponNumberOfStarsWon::IsConditionMet(Messages::StarsWonMessage* message)
{
    // A missing message or a message without a level counts as not won.
    const ObjectModel::Level* level = message ? message->Level() : nullptr;
    return level && level->IsStarWon(Star);
}

void EnableBasedUponNumberOfStarsWon::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<EnableBasedUponNumberOfStarsWon, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Levels.Components.EnableBasedUponNumberOfStarsWon");
    RegisterFields(builder).Field("Star", &EnableBasedUponNumberOfStarsWon::Star);
}

void CreateStarIcons::Start()
{
    const Engine::GameObject* prefab = Prefab.get();
    if (!prefab)
        return;
    // Stars is a fixed count that the level's total replaces when UseLevelStarCount is set; with
    // no level the count is then 0, not Stars.
    int32_t count = Stars;
    if (UseLevelStarCount) {
        const ObjectModel::Level* level = CurrentLevel();
        count = level ? level->StarTotalCount : 0;
    }
    // Counts from 1 to match Star: a count of 3 gives icons 1, 2 and 3, and a count of 0 or less
    // gives none.
    for (int32_t star = 1; star <= count; ++star) {
        Engine::GameObject* icon = Engine::Instantiate(prefab, gameObject()->transform(), false);
        // A copy in which the component is not found stays in the row, but gets no number.
        if (auto* shows = icon ? icon->GetComponentInChildren<EnableBasedUponNumberOfStarsWon>(false) : nullptr)
            shows->Star = star;
    }
}

void CreateStarIcons::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<CreateStarIcons, Engine::MonoBehaviour>("Brantel.GameStructure.Levels.Components.CreateStarIcons")
        .Field("Prefab", &CreateStarIcons::Prefab)
        .Field("UseLevelStarCount", &CreateStarIcons::UseLevelStarCount)
        .Field("Stars", &CreateStarIcons::Stars);
}

} // namespace Brantel::GameStructure::Levels::Components
