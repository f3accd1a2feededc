#include "Brantel/BrantelTypes.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel {

void RegisterBrantelTypes(Engine::TypeRegistry& registry)
{
    GameStructure::Game::ObjectModel::GameConfiguration::RegisterType(registry);
    GameStructure::GameItems::ObjectModel::GameItemExtension::RegisterType(registry);
    GameStructure::GameItems::ObjectModel::GameItem::RegisterType(registry);
    GameStructure::Players::ObjectModel::Player::RegisterType(registry);
    GameStructure::Levels::ObjectModel::Level::RegisterType(registry);
    GameStructure::Worlds::ObjectModel::World::RegisterType(registry);
    GameStructure::Characters::ObjectModel::Character::RegisterType(registry);
    GameStructure::GenericGameItems::ObjectModel::GenericGameItem::RegisterType(registry);
    GameStructure::GameManager::RegisterType(registry);
    GameStructure::GenericGameItems::Components::GenericGameItemManager::RegisterType(registry);
    Localisation::LocalisationTypes::RegisterTypes(registry);
}

} // namespace Brantel
