#include "Brantel/BrantelTypes.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel {

void RegisterBrantelTypes(Engine::TypeRegistry& registry)
{
    GameStructure::GameManager::RegisterType(registry);
    GameStructure::Game::ObjectModel::GameConfiguration::RegisterType(registry);
    Localisation::LocalisationTypes::RegisterTypes(registry);
}

} // namespace Brantel
