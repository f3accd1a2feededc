#pragma once
// The process-wide localisation service: loads the tables on first use, merges the framework's
// default texts with the game's, chooses and stores the language and announces its changes.

#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Brantel/Text/FormatArgument.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brantel::Localisation {

class GlobalLocalisation {
public:
    /// Loads the tables unless some are loaded already.
    static void Load(Engine::Ref<ObjectModel::LocalisationConfiguration> configuration = {});
    /// Forgets everything, reads the tables again and chooses the language again.
    static void Reload(Engine::Ref<ObjectModel::LocalisationConfiguration> configuration = {});
    /// Drops the table, the supported languages and the current language.
    static void Clear();

    /// The merged table, or none before loading (does not load).
    static Engine::Ref<ObjectModel::LocalisationData> LocalisationData();
    /// Languages the game offers, in order (loads first).
    static const std::vector<std::string>& SupportedLanguages();

    /// The current language, none until one is chosen (does not load).
    static const std::optional<std::string>& Language();
    /// Changes the language when it differs and can be used: stores it as the preference
    /// "Language" and queues a LocalisationChangedMessage(new, old).
    static void SetLanguage(const std::string& name);
    /// Position of the current language in the merged table, -1 when none.
    static int32_t LanguageIndex();

    /// A table is loaded, has the language, and the language is supported.
    static bool CanUseLanguage(const std::optional<std::string>& name);
    /// Sets the language when it can be used; whether it is now the current one.
    static bool TrySetAllowedLanguage(const std::string& name);
    /// Chooses the stored language, else the device's, else the first supported, else the
    /// table's first; with keepIfAlreadySet a set language stays.
    static void SetLanguageToDefault(bool keepIfAlreadySet = false);

    /// Loads, then whether the table has the key.
    static bool Exists(const std::string& key);
    /// Loads; the text in `language` (the current one when none). Absent texts give the key when
    /// missingReturnsKey, else none.
    static std::optional<std::string> GetText(const std::string& key,
                                              const std::optional<std::string>& language = std::nullopt,
                                              bool missingReturnsKey = false);
    /// GetText(key) used as a composite format string; none when the text is absent.
    static std::optional<std::string> FormatText(const std::string& key,
                                                 const std::vector<Text::FormatArgument>& parameters);
};

} // namespace Brantel::Localisation
