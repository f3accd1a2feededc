#pragma once
// One named counter of a player (by default the selected one), through a format.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"

namespace Brantel::GameStructure::Players::Components {

class ShowPlayerCounter : public GameItems::Components::AbstractClasses::ShowGameItemCounter {
public:
    /// The game manager's players, whatever GameItemType says.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
