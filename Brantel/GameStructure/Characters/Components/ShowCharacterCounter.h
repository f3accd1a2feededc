#pragma once
// One named counter of a character (by default the selected one), through a format.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"

namespace Brantel::GameStructure::Characters::Components {

class ShowCharacterCounter : public GameItems::Components::AbstractClasses::ShowGameItemCounter {
public:
    /// The game manager's characters, whatever GameItemType says.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
