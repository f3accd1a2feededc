#pragma once
// What localisation needs from the rest of the framework, as replaceable hooks: the resources
// folder, the game manager's resource lookup, identifier base and bus, and the preferences store.
// The defaults are the real ones: ".csv" tables from the resources roots, the game manager's
// static safe operations and the preferences facade. Tests put their own doubles here.

#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brantel::Localisation {

struct LocalisationServices {
    /// A table from the resources folder by path without extension ("Default/Localisation"), or none.
    std::function<Engine::Ref<ObjectModel::LocalisationData>(const std::string& path)> LoadTable;
    /// The configuration asset by name with the game manager's identifier-base and "Default/" fallbacks.
    std::function<Engine::Ref<ObjectModel::LocalisationConfiguration>(const std::string& name)> LoadConfiguration;
    /// The game manager's identifier base; none without a game manager or when it is empty.
    std::function<std::optional<std::string>()> IdentifierBase;
    /// String preference read, with its default.
    std::function<std::string(const std::string& key, const std::string& defaultValue)> GetString;
    /// String preference write (not committed).
    std::function<void(const std::string& key, const std::string& value)> SetString;
    /// Queues the message on the game manager's bus; false when there is none.
    std::function<bool(const Messages::LocalisationChangedMessage& message)> QueueMessage;

    /// The hooks in use; back to Defaults() with every new runtime.
    static LocalisationServices& Current();
    /// The real services.
    static LocalisationServices Defaults();
};

} // namespace Brantel::Localisation
