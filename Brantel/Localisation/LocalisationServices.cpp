#include "Brantel/Localisation/LocalisationServices.h"

#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/Runtime.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Brantel::Localisation {

namespace {

struct DefaultState {
    std::map<std::string, std::unique_ptr<ObjectModel::LocalisationData>> tables;
};

DefaultState& State()
{
    // Never destroyed: the cached tables are objects, and the object table may be gone at exit.
    static DefaultState* state = new DefaultState;
    return *state;
}

std::vector<std::string> DefaultRoots()
{
    return {std::string(COLOURTOY_SOURCE_DIR) + "/App/Resources", std::string(COLOURTOY_SOURCE_DIR) + "/Brantel/Resources"};
}

/// The path with "/" separators, or none when it would leave the roots.
std::optional<std::string> SafeRelativePath(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute())
        return std::nullopt;
    for (const auto& part : p)
        if (part == "..")
            return std::nullopt;
    return path;
}

Engine::Ref<ObjectModel::LocalisationData> LoadTableFromRoots(const std::string& path)
{
    const std::optional<std::string> relative = SafeRelativePath(path);
    if (!relative)
        return {};
    DefaultState& state = State();
    if (const auto it = state.tables.find(*relative); it != state.tables.end())
        return Engine::Ref<ObjectModel::LocalisationData>(it->second.get());
    for (const std::string& root : LocalisationServices::ResourceRoots()) {
        const std::string file = root + "/" + *relative + ".csv";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        std::unique_ptr<ObjectModel::LocalisationData> table = ObjectModel::LocalisationData::LoadCsv(file);
        if (!table)
            return {};
        table->SetName(*relative);
        Engine::Ref<ObjectModel::LocalisationData> ref(table.get());
        state.tables[*relative] = std::move(table);
        return ref;
    }
    return {};
}

LocalisationServices& Slot()
{
    static LocalisationServices services = LocalisationServices::Defaults();
    static const bool registered = (Engine::Runtime::RegisterReset([] {
                                        State().tables.clear();
                                        LocalisationServices::ResourceRoots() = DefaultRoots();
                                        Slot() = LocalisationServices::Defaults();
                                    }),
                                    true);
    (void)registered;
    return services;
}

} // namespace

std::vector<std::string>& LocalisationServices::ResourceRoots()
{
    static std::vector<std::string> roots = DefaultRoots();
    return roots;
}

LocalisationServices& LocalisationServices::Current() { return Slot(); }

LocalisationServices LocalisationServices::Defaults()
{
    LocalisationServices s;
    s.LoadTable = LoadTableFromRoots;
    s.LoadConfiguration = [](const std::string&) { return Engine::Ref<ObjectModel::LocalisationConfiguration>(); };
    s.IdentifierBase = [] { return std::optional<std::string>(); };
    s.GetString = [](const std::string& key, const std::string& defaultValue) {
        return Preferences::PreferencesFactory::GetString(key, defaultValue, false);
    };
    s.SetString = [](const std::string& key, const std::string& value) {
        Preferences::PreferencesFactory::SetString(key, value, false);
    };
    s.QueueMessage = [](const Messages::LocalisationChangedMessage&) { return false; };
    return s;
}

} // namespace Brantel::Localisation
