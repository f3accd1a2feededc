#pragma once
// The number, name, description and unlock price of a player (by default the selected one).

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemInfo.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

namespace Brantel::GameStructure::Players::Components {

class ShowPlayerInfo : public GameItems::Components::AbstractClasses::ShowGameItemInfo<Players::ObjectModel::Player> {
public:
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
