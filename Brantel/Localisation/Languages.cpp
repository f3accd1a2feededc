/*
 * Holds the fixed list of known languages and serves it as rows, as a map by name and as codes.
 * The rows are the single source: the map and the codes are built from them, so a language is
 * added in one place. TableNameOfSystemLanguage stands apart, with its own small map from platform
 * names to row names.
 */
#include "Brantel/Localisation/Languages.h"

namespace Brantel::Localisation {

const std::vector<LanguageDefinition>& Languages::LanguageDefinitions()
{
    // Names are matched exactly, so the spelling counts: "Chinese(Simplified)" has no space, and
    // the aliases below repeat it.
    static const std::vector<LanguageDefinition> rows = {
        {"Afrikaans", "af"},
        {"Arabic", "ar"},
        {"Basque", "eu"},
        {"Belarusian", "be"},
        {"Bulgarian", "bg"},
        {"Catalan", "ca"},
        {"Chinese(Simplified)", "zh-CN"},
        {"Chinese(Traditional)", "zh-TW"},
        {"Czech", "cs"},
        {"Danish", "da"},
        {"Dutch", "nl"},
        {"English", "en"},
        {"Estonian", "et"},
        {"Finnish", "fi"},
        {"French", "fr"},
        {"German", "de"},
        {"Greek", "el"},
        {"Hebrew", "iw"},
        {"Hungarian", "hu"},
        {"Icelandic", "is"},
        {"Indonesian", "id"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Latvian", "lv"},
        {"Lithuanian", "lt"},
        {"Malay", "ms"},
        {"Norwegian", "no"},
        {"Polish", "pl"},
        {"Portuguese", "pt"},
        {"Romanian", "ro"},
        {"Russian", "ru"},
        {"Serbian", "sr"},
        {"Slovak", "sk"},
        {"Slovenian", "sl"},
        {"Spanish", "es"},
        {"Swedish", "sv"},
        {"Thai", "th"},
        {"Turkish", "tr"},
        {"Ukrainian", "uk"},
        {"Vietnamese", "vi"},
    };
    return rows;
}

const std::unordered_map<std::string, LanguageDefinition>& Languages::LanguageDefinitionsByName()
{
    // Built once, on the first call, from copies of the rows. Of two rows with one name, emplace
    // would keep the first.
    static const std::unordered_map<std::string, LanguageDefinition> byName = [] {
        std::unordered_map<std::string, LanguageDefinition> map;
        for (const LanguageDefinition& row : LanguageDefinitions())
            map.emplace(row.Name, row);
        return map;
    }();
    return byName;
}

// The pointer leads into the static map, which does not change after it is built, so callers may
// keep it but must not delete it.
const LanguageDefinition* Languages::GetLanguageDefinition(const std::string& name)
{
    const auto& map = LanguageDefinitionsByName();
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

std::vector<std::string> Languages::GetLanguageCodes()
{
    std::vector<std::string> codes;
    for (const LanguageDefinition& row : LanguageDefinitions())
        codes.push_back(row.Code);
    return codes;
}

// Gives none for a name such as "French", which needs no translation; ChooseDefaultLanguage has by
// then tried the device's name as it stands. Plain "Chinese" counts as simplified.
std::optional<std::string> Languages::TableNameOfSystemLanguage(const std::string& systemLanguage)
{
    static const std::unordered_map<std::string, std::string> aliases = {
        {"ChineseSimplified", "Chinese(Simplified)"},
        {"ChineseTraditional", "Chinese(Traditional)"},
        {"Chinese", "Chinese(Simplified)"},
        {"SerboCroatian", "Serbian"},
    };
    const auto it = aliases.find(systemLanguage);
    if (it == aliases.end())
        return std::nullopt;
    return it->second;
}

} // namespace Brantel::Localisation
