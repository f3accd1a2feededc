#include "Brantel/BrantelTypes.h"

#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemExtension.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel {

void RegisterBrantelTypes(Engine::TypeRegistry& registry)
{
    using namespace GameStructure;
    GameManager::RegisterType(registry);
    Localisation::LocalisationTypes::RegisterTypes(registry);
    Game::ObjectModel::GameConfiguration::RegisterType(registry);
    // Bases before the kinds derived from them.
    GameItems::ObjectModel::GameItemExtension::RegisterType(registry);
    GameItems::ObjectModel::GameItem::RegisterType(registry);
    Players::ObjectModel::Player::RegisterType(registry);
    Levels::ObjectModel::Level::RegisterType(registry);
    Worlds::ObjectModel::World::RegisterType(registry);
    Characters::ObjectModel::Character::RegisterType(registry);
    GenericGameItems::ObjectModel::GenericGameItem::RegisterType(registry);
}

} // namespace Brantel
