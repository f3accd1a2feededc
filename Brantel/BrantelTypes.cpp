#include "Brantel/BrantelTypes.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel {

void RegisterBrantelTypes(Engine::TypeRegistry& registry)
{
    GameStructure::GameManager::RegisterType(registry);
    Localisation::LocalisationTypes::RegisterTypes(registry);
}

} // namespace Brantel
