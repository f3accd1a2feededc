/*
 * Declares a menu button for a player: the GameItemButton template is given Player as its item
 * type, and this class supplies the manager.
 */
#pragma once
// Player menus: the button of one player.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/GameItemButton.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

namespace Brantel::GameStructure::Players::Components {

class PlayerButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Player> {
public:
    PlayerButton();
    // Null until the game manager exists and is initialised.
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
