#include "Brantel/Localisation/LocalisationTypes.h"

#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Brantel::Localisation {

namespace {

// A ".csv" asked for as a table (a configuration's specified tables refer to them by path) is
// read as one; asked for as text it stays a text asset.
Engine::Object* LoadTable(const std::string& file, const std::string& resourcePath)
{
    Engine::Runtime* runtime = Engine::Runtime::Current();
    std::ifstream in(file, std::ios::binary);
    if (!runtime || !in)
        return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    std::unique_ptr<ObjectModel::LocalisationData> table =
        ObjectModel::LocalisationData::LoadCsvText(text.str(), resourcePath);
    if (!table)
        return nullptr;
    std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    table->SetName(name.substr(0, name.rfind('.')));
    table->SetTypeInfo(Engine::TypeRegistry::Current().Find<ObjectModel::LocalisationData>());
    return runtime->AdoptObject(std::move(table));
}

} // namespace

void LocalisationTypes::RegisterTypes(Engine::TypeRegistry& registry)
{
    ObjectModel::LocalisationData::RegisterType(registry);
    ObjectModel::LocalisationConfiguration::RegisterType(registry);
    registry.AddLoader({".csv", &typeid(ObjectModel::LocalisationData), &LoadTable});
}

} // namespace Brantel::Localisation
