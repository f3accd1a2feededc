#include "Brantel/BrantelTypes.h"

#include "Brantel/GameStructure/Characters/Components/CharacterGameItemContext.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/GameStructure/Levels/Components/LevelGameItemContext.h"
#include "Brantel/GameStructure/Players/Components/PlayerGameItemContext.h"
#include "Brantel/GameStructure/Worlds/Components/WorldGameItemContext.h"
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
    GameStructure::GameItems::Components::GameItemContextBase::RegisterType(registry);
    GameStructure::Levels::Components::LevelGameItemContext::RegisterType(registry);
    GameStructure::Players::Components::PlayerGameItemContext::RegisterType(registry);
    GameStructure::Worlds::Components::WorldGameItemContext::RegisterType(registry);
    GameStructure::Characters::Components::CharacterGameItemContext::RegisterType(registry);
    GameStructure::GameItems::Components::GameItemContextBaseSelectableTypeRunnable::RegisterType(registry);
    GameStructure::GameItems::Components::GameItemContextBaseSelectableTypeRunnableCounter::RegisterType(registry);
    Localisation::LocalisationTypes::RegisterTypes(registry);
}

} // namespace Brantel
