#pragma once
// One named counter of a world (by default the selected one), through a format.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"

namespace Brantel::GameStructure::Worlds::Components {

class ShowWorldCounter : public GameItems::Components::AbstractClasses::ShowGameItemCounter {
public:
    /// The game manager's worlds, whatever GameItemType says.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components
