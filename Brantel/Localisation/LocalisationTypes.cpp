#include "Brantel/Localisation/LocalisationTypes.h"

#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation {

namespace {

void RegisterAll(Engine::TypeRegistry& registry)
{
    ObjectModel::LocalisationData::RegisterType(registry);
    ObjectModel::LocalisationConfiguration::RegisterType(registry);
}

} // namespace

void LocalisationTypes::RegisterTypes(Engine::TypeRegistry& registry)
{
    // As a library of its own, so the framework's registration and the lazy one before the first
    // configuration lookup can both call this.
    registry.RegisterLibrary("Brantel.Localisation", &RegisterAll);
}

} // namespace Brantel::Localisation
