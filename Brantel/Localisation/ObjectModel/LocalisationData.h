#pragma once
// A localisation table: its languages and its keyed texts, with an index by key. Also reads and
// writes the comma-separated form that translators exchange.

#include "Brantel/Localisation/ObjectModel/Language.h"
#include "Brantel/Localisation/ObjectModel/LocalisationEntry.h"
#include "Engine/Assets/ScriptableObject.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brantel::Localisation::ObjectModel {

class LocalisationData : public Engine::ScriptableObject {
public:
    /// Registers the class (its tables are stored as comma-separated text, so no fields).
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The table's languages; their order is the text order of every entry.
    std::vector<Language> Languages;
    /// The texts, in table order.
    std::vector<std::shared_ptr<LocalisationEntry>> Entries;
    /// Index over Entries by exact key; rebuilt by PopulateDictionary.
    std::unordered_map<std::string, std::shared_ptr<LocalisationEntry>> EntriesDictionary;

    /// An independent deep copy (entries are not shared with this table).
    std::unique_ptr<LocalisationData> Clone() const;

    /// The language called `name`; appended (with an absent text in every entry) when missing.
    Language AddLanguage(const std::string& name, const std::string& code = "");
    /// Removes the language and its text from every entry; unknown names do nothing.
    void RemoveLanguage(const std::string& name);
    /// First language with exactly this name, or none.
    std::optional<Language> GetLanguage(const std::string& name) const;
    /// Position of the language, or -1.
    int32_t GetLanguageIndex(const std::string& name) const;
    bool ContainsLanguage(const std::string& name) const;
    std::vector<std::string> GetLanguageNames() const;

    /// The entry for `key`, created with one absent text per language when missing (a table
    /// without languages first gets "English"). The reference stays valid while the entry exists.
    LocalisationEntry& AddEntry(const std::string& key);
    /// Removes the first entry with `key` from Entries and the key from the index.
    void RemoveEntry(const std::string& key);
    void ClearEntries();
    /// The entry for `key` through the index, or null. Not to be kept across frames.
    LocalisationEntry* GetEntry(const std::string& key) const;
    bool ContainsEntry(const std::string& key) const;

    /// None when the key or the language is not in the table, else the stored (maybe absent) text.
    std::optional<std::string> GetText(const std::string& key, const std::string& language) const;
    /// The text at `languageIndex`; none for an unknown key or a position outside the languages.
    std::optional<std::string> GetText(const std::string& key, int32_t languageIndex) const;

    /// Adds other's languages and keys and takes other's texts for all of them (absent ones too).
    void Merge(const LocalisationData& other);
    /// Rebuilds the index from Entries (the first entry of a key wins).
    void PopulateDictionary();
    /// None while the invariants hold, else the first problem found.
    std::optional<std::string> InternalVerifyState() const;

    /// Writes the comma-separated form; logs and returns false on failure (the old file is kept).
    bool WriteCsv(const std::string& filename) const;
    /// The comma-separated form as text; none with `error` set when a text is missing.
    std::optional<std::string> ToCsv(std::string& error) const;

    /// Reads a UTF-8 file (a byte-order mark is honoured); logs and returns none on failure.
    static std::unique_ptr<LocalisationData> LoadCsv(const std::string& filename);
    /// Reads a whole stream; `sourceName` names it in errors.
    static std::unique_ptr<LocalisationData> LoadCsv(std::istream& reader, std::string_view sourceName = "stream");
    /// Reads comma-separated text; `sourceName` names it in errors.
    static std::unique_ptr<LocalisationData> LoadCsvText(std::string_view text, std::string_view sourceName);

private:
    std::optional<std::string> ParseCsv(std::string_view text, std::string_view sourceName, bool& headerTooShort);
};

} // namespace Brantel::Localisation::ObjectModel
