#pragma once
// The object template components bound to the game manager's levels: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/InstantiatePrefab.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowPrefab.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

namespace Brantel::GameStructure::Levels::Components {

class ShowLevelPrefab : public GameItems::Components::AbstractClasses::ShowPrefab<ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class InstantiateLevelPrefab : public GameItems::Components::AbstractClasses::InstantiatePrefab<ObjectModel::Level> {
public:
    ObjectModel::Level* GetCurrentItem() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
