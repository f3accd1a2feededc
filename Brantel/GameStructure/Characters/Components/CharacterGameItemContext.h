#pragma once
// Holds a game item context resolved against the game manager's characters; mostly the target of
// other components' Reference contexts.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"

namespace Brantel::GameStructure::Characters::Components {

class CharacterGameItemContext : public GameItems::Components::GameItemContextBase {
public:
    /// The game manager's characters; none while it is not initialised.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::Components
