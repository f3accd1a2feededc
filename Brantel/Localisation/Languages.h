#pragma once
// The languages the framework knows, with their codes, in a fixed order.

#include "Brantel/Localisation/LanguageDefinition.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brantel::Localisation {

class Languages {
public:
    /// Every known language, in table order.
    static const std::vector<LanguageDefinition>& LanguageDefinitions();
    /// The same rows by exact name.
    static const std::unordered_map<std::string, LanguageDefinition>& LanguageDefinitionsByName();
    /// The row named `name`, or null.
    static const LanguageDefinition* GetLanguageDefinition(const std::string& name);
    /// The codes in table order.
    static std::vector<std::string> GetLanguageCodes();
    /// This table's name for a platform system-language name where the two differ
    /// ("ChineseSimplified" -> "Chinese(Simplified)"), else none.
    static std::optional<std::string> TableNameOfSystemLanguage(const std::string& systemLanguage);
};

} // namespace Brantel::Localisation
