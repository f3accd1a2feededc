#pragma once
// One named counter of a level (by default the selected one), through a format.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"

namespace Brantel::GameStructure::Levels::Components {

class ShowLevelCounter : public GameItems::Components::AbstractClasses::ShowGameItemCounter {
public:
    /// The game manager's levels, whatever GameItemType says.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
