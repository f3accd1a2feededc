#pragma once
// Holds a game item context resolved against the game manager's worlds; mostly the target of
// other components' Reference contexts.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"

namespace Brantel::GameStructure::Worlds::Components {

class WorldGameItemContext : public GameItems::Components::GameItemContextBase {
public:
    /// The game manager's worlds; none while it is not initialised.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components
