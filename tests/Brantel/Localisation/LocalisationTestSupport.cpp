/*
 * Builds tables for the tests and replaces the localisation services with lambdas over the
 * fixture's members. The lambdas read those members when called, so a test can change tables,
 * configuration or the game manager flag after SetUp and the next load or message sees it.
 */
#include "LocalisationTestSupport.h"

namespace LocalisationTesting {

std::unique_ptr<LocalisationData> MakeTable(const std::vector<std::string>& languages,
                                            const std::vector<std::pair<std::string, Texts>>& entries)
{
    auto table = std::make_unique<LocalisationData>();
    for (const std::string& language : languages)
        table->AddLanguage(language);
    for (const auto& [key, texts] : entries) {
        auto& entry = table->AddEntry(key);
        // Texts are matched to languages by position, so a key may list fewer texts than there are
        // languages, but not more.
        for (size_t i = 0; i < texts.size(); ++i)
            entry.Languages[i] = texts[i];
    }
    return table;
}

void LocalisationTest::SetUp()
{
    Testing::EngineTest::SetUp();
    InstallServices();
}

void LocalisationTest::InstallServices()
{
    auto& services = Brantel::Localisation::LocalisationServices::Current();
    services.LoadTable = [this](const std::string& path) {
        // Recorded before the lookup, so that paths without a table are seen too.
        loadedPaths.push_back(path);
        const auto it = tables.find(path);
        return it == tables.end() ? Engine::Ref<LocalisationData>() : Engine::Ref<LocalisationData>(it->second.get());
    };
    services.LoadConfiguration = [this](const std::string& name) {
        EXPECT_EQ(name, "LocalisationConfiguration");
        return Engine::Ref<LocalisationConfiguration>(configuration.get());
    };
    services.IdentifierBase = [this] { return gameManagerActive ? identifierBase : std::nullopt; };
    services.QueueMessage = [this](const Brantel::Localisation::Messages::LocalisationChangedMessage& message) {
        // Returning false tells the caller that the message was not taken, and nothing is
        // recorded.
        if (!gameManagerActive)
            return false;
        queued.emplace_back(message.NewLocalisation, message.OldLocalisation);
        return true;
    };
}

LocalisationData& LocalisationTest::AddResourceTable(const std::string& path, const std::vector<std::string>& languages,
                                                     const std::vector<std::pair<std::string, Texts>>& entries)
{
    // A table already stored under this path is destroyed here.
    tables[path] = MakeTable(languages, entries);
    return *tables[path];
}

} // namespace LocalisationTesting
