#pragma once
// The object template components bound to the game manager's players: each only chooses that manager.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/InstantiatePrefab.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowPrefab.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

namespace Brantel::GameStructure::Players::Components {

class ShowPlayerPrefab : public GameItems::Components::AbstractClasses::ShowPrefab<ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class InstantiatePlayerPrefab : public GameItems::Components::AbstractClasses::InstantiatePrefab<ObjectModel::Player> {
public:
    ObjectModel::Player* GetCurrentItem() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
