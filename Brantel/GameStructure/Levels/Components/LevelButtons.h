#pragma once
// Level menus: the button of one level (with its stars), the creator of a row of them and the
// unlock button for levels.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/CreateGameItemButtons.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/UnlockGameItemButton.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <array>

namespace Brantel::GameStructure::Levels::Components {

class LevelButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Level> {
public:
    LevelButton();

    /// "StarsWon", active while the level is unlocked.
    Engine::Ref<Engine::GameObject> StarsWonGameObject;
    /// "Star1Won" to "Star4Won", active while the star is won, and "Star1NotWon" to
    /// "Star4NotWon", active while it is not.
    Engine::Ref<Engine::GameObject> Star1WonGameObject;
    Engine::Ref<Engine::GameObject> Star1NotWonGameObject;
    Engine::Ref<Engine::GameObject> Star2WonGameObject;
    Engine::Ref<Engine::GameObject> Star2NotWonGameObject;
    Engine::Ref<Engine::GameObject> Star3WonGameObject;
    Engine::Ref<Engine::GameObject> Star3NotWonGameObject;
    Engine::Ref<Engine::GameObject> Star4WonGameObject;
    Engine::Ref<Engine::GameObject> Star4NotWonGameObject;

    Manager* GetGameItemManager() override;
    /// Finds the star objects, then the common parts.
    void Awake() override;
    /// The common display, then the stars (also when legacy display mode stops the common part).
    void SetupDisplay() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class CreateLevelButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<LevelButton, ObjectModel::Level> {
public:
    CreateLevelButtons();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class UnlockLevelButton : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::Level> {
public:
    UnlockLevelButton();
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
