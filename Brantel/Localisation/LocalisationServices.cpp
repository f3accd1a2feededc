/*
 * Supplies the hooks through which localisation reaches files, preferences and the game manager.
 * Current returns the one shared set, which starts as Defaults and can be changed in place. The
 * default table hook reads ".csv" files from the resource roots and keeps them in a cache that
 * owns them, so callers get references, not ownership.
 */
#include "Brantel/Localisation/LocalisationServices.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Brantel::Localisation {

namespace {

struct DefaultState {
    // Keyed by the normalised path, so spellings that normalise alike share one table.
    std::map<std::string, std::unique_ptr<ObjectModel::LocalisationData>> tables;
};

DefaultState& State()
{
    // Never destroyed: the cached tables are objects, and the object table may be gone at exit.
    static auto* state = new Engine::ProcessState<DefaultState>;
    return **state;
}

// Only tables that were read are cached; after a miss the next call searches the roots again.
Engine::Ref<ObjectModel::LocalisationData> LoadTableFromRoots(const std::string& path)
{
    const std::optional<std::string> relative = Engine::Resources::Normalise(path);
    if (!relative)
        return {};
    DefaultState& state = State();
    if (const auto it = state.tables.find(*relative); it != state.tables.end())
        return Engine::Ref<ObjectModel::LocalisationData>(it->second.get());
    // Roots are tried in order and the first with the file wins. If that file cannot be read as a
    // table the search ends, without a look at later roots.
    for (const std::string& root : Engine::Resources::roots()) {
        const std::string file = root + "/" + *relative + ".csv";
        // With an error code, a failed file check counts as not found instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        std::unique_ptr<ObjectModel::LocalisationData> table = ObjectModel::LocalisationData::LoadCsv(file);
        if (!table)
            return {};
        table->SetName(*relative);
        // Taken before the move empties `table`; the object itself stays where it is, now owned by
        // the cache.
        Engine::Ref<ObjectModel::LocalisationData> ref(table.get());
        state.tables[*relative] = std::move(table);
        return ref;
    }
    return {};
}

Engine::Ref<ObjectModel::LocalisationConfiguration> LoadConfigurationResource(const std::string& name)
{
    // The asset reader creates the configuration by class name, so the class must be known.
    LocalisationTypes::RegisterTypes(Engine::TypeRegistry::Current());
    return Engine::Ref<ObjectModel::LocalisationConfiguration>(
        GameStructure::GameManager::LoadResource<ObjectModel::LocalisationConfiguration>(name));
}

// Starts from Defaults, and callers get a reference, so a hook assigned through Current stays in
// use for later calls.
LocalisationServices& Slot()
{
    static Engine::ProcessState<LocalisationServices> services(&LocalisationServices::Defaults);
    return *services;
}

} // namespace

LocalisationServices& LocalisationServices::Current() { return Slot(); }

LocalisationServices LocalisationServices::Defaults()
{
    LocalisationServices s;
    s.LoadTable = LoadTableFromRoots;
    s.LoadConfiguration = LoadConfigurationResource;
    s.IdentifierBase = [] { return GameStructure::GameManager::GetIdentifierBase(); };
    s.GetString = [](const std::string& key, const std::string& defaultValue) {
        return Preferences::PreferencesFactory::GetString(key, defaultValue, false);
    };
    s.SetString = [](const std::string& key, const std::string& value) {
        Preferences::PreferencesFactory::SetString(key, value, false);
    };
    // The bus takes a message of its own on the heap, because the caller's may be a temporary, as
    // in SetLanguage.
    s.QueueMessage = [](const Messages::LocalisationChangedMessage& message) {
        return GameStructure::GameManager::SafeQueueMessage(
            std::make_unique<Messages::LocalisationChangedMessage>(message));
    };
    return s;
}

} // namespace Brantel::Localisation
