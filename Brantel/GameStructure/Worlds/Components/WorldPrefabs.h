#pragma once
// The object template components bound to the game manager's worlds: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/InstantiatePrefab.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowPrefab.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

namespace Brantel::GameStructure::Worlds::Components {

class ShowWorldPrefab : public GameItems::Components::AbstractClasses::ShowPrefab<ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class InstantiateWorldPrefab : public GameItems::Components::AbstractClasses::InstantiatePrefab<ObjectModel::World> {
public:
    ObjectModel::World* GetCurrentItem() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components
