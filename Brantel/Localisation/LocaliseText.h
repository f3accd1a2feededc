#pragma once
// The old static text API, kept so older callers still work; it forwards to GlobalLocalisation and
// reminds, once, that callers should move over. Deprecated: new code calls GlobalLocalisation.

#include "Brantel/Text/FormatArgument.h"

#include <optional>
#include <string>
#include <vector>

namespace Brantel::Localisation {

class LocaliseText {
public:
    /// GlobalLocalisation::SupportedLanguages.
    static std::vector<std::string> AllowedLanguages();
    /// Names of the merged table's languages.
    static std::vector<std::string> Languages();
    /// The current language (no reminder).
    static std::optional<std::string> Language();
    /// Sets the current language (no reminder).
    static void SetLanguage(const std::string& name);
    static bool TrySetAllowedLanguage(const std::string& name);
    /// The text, or the key itself when it has none; the third argument is ignored.
    static std::string Get(const std::string& key, const std::optional<std::string>& language = std::nullopt,
                           bool ignored = false);
    static std::optional<std::string> Format(const std::string& key,
                                             const std::vector<Text::FormatArgument>& parameters);
    static bool Exists(const std::string& key);
    static void LoadDictionary();
    static void ClearDictionaries();
    static void ReloadDictionary();

    /// The reminder logged once per process as an error.
    static const char* DeprecationMessage();
};

} // namespace Brantel::Localisation
