#pragma once
// Test doubles for what localisation takes from the rest of the framework: tables and a
// configuration by resource name, an identifier base, and a bus that records queued messages.

#include "Brantel/Localisation/LocalisationServices.h"
#include "support/EngineTest.h"

#include <map>
#include <memory>

namespace LocalisationTesting {

using Brantel::Localisation::ObjectModel::LocalisationConfiguration;
using Brantel::Localisation::ObjectModel::LocalisationData;

/// Texts per language for one key; none = absent.
using Texts = std::vector<std::optional<std::string>>;

std::unique_ptr<LocalisationData> MakeTable(const std::vector<std::string>& languages,
                                            const std::vector<std::pair<std::string, Texts>>& entries);

class LocalisationTest : public Testing::EngineTest {
protected:
    void SetUp() override;
    /// Fresh doubles after a restart (the runtime resets the services).
    void InstallServices();

    /// Puts a table into the fake resources folder under `path` and returns it.
    LocalisationData& AddResourceTable(const std::string& path, const std::vector<std::string>& languages,
                                       const std::vector<std::pair<std::string, Texts>>& entries);

    std::map<std::string, std::unique_ptr<LocalisationData>> tables;
    std::unique_ptr<LocalisationConfiguration> configuration;
    std::optional<std::string> identifierBase;
    /// Whether a game manager (and so a bus) exists.
    bool gameManagerActive = true;
    /// (new, old) of every queued LocalisationChangedMessage.
    std::vector<std::pair<std::string, std::string>> queued;
    std::vector<std::string> loadedPaths;
};

} // namespace LocalisationTesting
