#include "Brantel/Localisation/LocalisationTypes.h"

#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"

namespace Brantel::Localisation {

void LocalisationTypes::RegisterTypes(Engine::TypeRegistry& registry)
{
    ObjectModel::LocalisationData::RegisterType(registry);
    ObjectModel::LocalisationConfiguration::RegisterType(registry);
}

} // namespace Brantel::Localisation
