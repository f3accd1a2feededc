/*
 * Keeps a table of keyed texts in which the position of a language in Languages is also the
 * position of its text in every entry. Entries holds the order and EntriesDictionary finds the
 * same shared objects by key, so the editing methods change both together; code that alters
 * Entries directly must call PopulateDictionary afterwards. Loading runs from file to stream to
 * text, then through DecodeText and ParseCsv, which fills the table with the ordinary AddLanguage
 * and AddEntry. Writing builds the whole text in ToCsv before WriteCsv touches the disk.
 */
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"

#include "Brantel/Localisation/ObjectModel/CsvRecordReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Brantel::Localisation::ObjectModel {

namespace {

constexpr std::string_view kLoadError = "An error occurred loading the csv file: ";
constexpr std::string_view kWriteError = "An error occurred writing the csv file: ";

// Wraps the text in double quotes and doubles those inside, so say "hi" becomes "say ""hi""",
// which CsvRecordReader turns back into the original.
std::string QuoteDoubled(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

/// A text as a field: quoted when reading it back plain would change it.
std::string CsvField(const std::string& text)
{
    // Beyond quotes, commas and line feeds, a carriage return would end the record, a leading
    // apostrophe would be read as a quote, and an empty field at the end of a line is dropped.
    const bool quote = text.empty() || text.find_first_of("\",\n\r") != std::string::npos || text.front() == '\'';
    return quote ? QuoteDoubled(text) : text;
}

/// Text with any byte-order mark honoured, as UTF-8.
std::string DecodeText(std::string bytes)
{
    auto startsWith = [&](std::string_view prefix) { return std::string_view(bytes).starts_with(prefix); };
    if (startsWith("\xEF\xBB\xBF"))
        return bytes.substr(3);
    const bool little = startsWith("\xFF\xFE");
    // Both UTF-16 byte orders are handled here; the mark itself only selects the order and is not
    // part of the text.
    if (little || startsWith("\xFE\xFF")) {
        std::u16string units;
        // Starts after the two mark bytes and takes whole pairs, so an odd last byte is dropped.
        // The bytes 41 00 give 0x0041 in little-endian order, and 00 41 gives the same in
        // big-endian order.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]);
            const auto b = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(static_cast<char16_t>(little ? (a | (b << 8)) : ((a << 8) | b)));
        }
        std::string out;
        icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(out);
        return out;
    }
    // Without a mark the bytes are passed on as UTF-8, with no check that they are.
    return bytes;
}

} // namespace

void LocalisationData::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LocalisationData, Engine::ScriptableObject>("Brantel.Localisation.ObjectModel.LocalisationData");
}

std::unique_ptr<LocalisationData> LocalisationData::Clone() const
{
    auto copy = std::make_unique<LocalisationData>();
    copy->SetName(name());
    copy->Languages = Languages;
    copy->Entries.reserve(Entries.size());
    // Null slots are copied as null, so positions in the copy match those in this table.
    for (const auto& entry : Entries)
        copy->Entries.push_back(entry ? std::make_shared<LocalisationEntry>(*entry) : nullptr);
    // The index has to be built from the new entries; copying the old one would leave lookups
    // pointing at this table's objects.
    copy->PopulateDictionary();
    return copy;
}

Language LocalisationData::AddLanguage(const std::string& name, const std::string& code)
{
    // An existing language keeps its own code, and the code passed in is ignored. The result is a
    // copy, so changing it does not change the table.
    if (std::optional<Language> existing = GetLanguage(name))
        return *existing;
    Languages.push_back(Language{name, code});
    // Every entry must gain a text in the same step, or its text count would no longer match the
    // languages.
    for (const auto& entry : Entries)
        if (entry)
            entry->AddLanguage();
    return Languages.back();
}

void LocalisationData::RemoveLanguage(const std::string& name)
{
    const int32_t index = GetLanguageIndex(name);
    if (index < 0)
        return;
    // The position is found before the erase and then used for the texts as well, because later
    // languages and their texts both move down by one.
    Languages.erase(Languages.begin() + index);
    for (const auto& entry : Entries)
        if (entry)
            entry->RemoveLanguage(static_cast<size_t>(index));
}

std::optional<Language> LocalisationData::GetLanguage(const std::string& name) const
{
    const int32_t index = GetLanguageIndex(name);
    if (index < 0)
        return std::nullopt;
    return Languages[static_cast<size_t>(index)];
}

int32_t LocalisationData::GetLanguageIndex(const std::string& name) const
{
    // Names are compared exactly, including case, and the first match wins.
    for (size_t i = 0; i < Languages.size(); ++i)
        if (Languages[i].Name == name)
            return static_cast<int32_t>(i);
    return -1;
}

bool LocalisationData::ContainsLanguage(const std::string& name) const { return GetLanguageIndex(name) >= 0; }

std::vector<std::string> LocalisationData::GetLanguageNames() const
{
    std::vector<std::string> names;
    names.reserve(Languages.size());
    for (const Language& language : Languages)
        names.push_back(language.Name);
    return names;
}

LocalisationEntry& LocalisationData::AddEntry(const std::string& key)
{
    // Existence is judged by the index alone, so an entry put into Entries by hand is not seen
    // until PopulateDictionary has run, and its key would be added a second time.
    if (LocalisationEntry* existing = GetEntry(key))
        return *existing;
    // This must come before the resize below, so that the first entry of an empty table gets one
    // text slot rather than none.
    if (Languages.empty())
        AddLanguage("English", "en");
    auto entry = std::make_shared<LocalisationEntry>(key);
    entry->Languages.resize(Languages.size());
    Entries.push_back(entry);
    // List and index share ownership of one object, so an edit made through either is seen through
    // both.
    EntriesDictionary[key] = entry;
    return *entry;
}

void LocalisationData::RemoveEntry(const std::string& key)
{
    for (auto it = Entries.begin(); it != Entries.end(); ++it) {
        if (*it && (*it)->Key == key) {
            Entries.erase(it);
            break;
        }
    }
    // The index is a second owner, so the key must go from here too; otherwise GetEntry would
    // still find the removed entry.
    EntriesDictionary.erase(key);
}

void LocalisationData::ClearEntries()
{
    Entries.clear();
    EntriesDictionary.clear();
}

LocalisationEntry* LocalisationData::GetEntry(const std::string& key) const
{
    const auto it = EntriesDictionary.find(key);
    return it == EntriesDictionary.end() ? nullptr : it->second.get();
}

bool LocalisationData::ContainsEntry(const std::string& key) const { return GetEntry(key) != nullptr; }

std::optional<std::string> LocalisationData::GetText(const std::string& key, const std::string& language) const
{
    const int32_t index = GetLanguageIndex(language);
    if (index < 0)
        return std::nullopt;
    return GetText(key, index);
}

std::optional<std::string> LocalisationData::GetText(const std::string& key, int32_t languageIndex) const
{
    const LocalisationEntry* entry = GetEntry(key);
    // The bound is the entry's own text count, which keeps the access valid even when an entry is
    // shorter than the language list.
    if (!entry || languageIndex < 0 || static_cast<size_t>(languageIndex) >= entry->Languages.size())
        return std::nullopt;
    // The stored text may itself be absent, so a none result does not prove that the key is
    // unknown.
    return entry->Languages[static_cast<size_t>(languageIndex)];
}

void LocalisationData::Merge(const LocalisationData& other)
{
    if (&other == this)
        return;
    // Languages come first so that entries created below already have a slot for each of them.
    for (const Language& language : other.Languages)
        if (!ContainsLanguage(language.Name))
            AddLanguage(language.Name, language.Code);
    for (const auto& entry : other.Entries)
        if (entry)
            AddEntry(entry->Key);
    for (const auto& entry : other.Entries) {
        if (!entry)
            continue;
        // The key was added in the pass above, so this only looks it up.
        LocalisationEntry& mine = AddEntry(entry->Key);
        for (size_t i = 0; i < other.Languages.size(); ++i) {
            // Texts are matched by language name, not position. Merging [French, German] into
            // [English, French] gives [English, French, German]: the other table's text 0 goes to
            // position 1 and its text 1 to position 2, while English texts already here stay.
            const int32_t index = GetLanguageIndex(other.Languages[i].Name);
            if (index < 0 || static_cast<size_t>(index) >= mine.Languages.size())
                continue;
            // An absent text in the other table also replaces a present one here, so the table
            // merged last decides for its languages.
            mine.Languages[static_cast<size_t>(index)] =
                i < entry->Languages.size() ? entry->Languages[i] : std::optional<std::string>();
        }
    }
}

void LocalisationData::PopulateDictionary()
{
    EntriesDictionary.clear();
    // An entry whose key is already indexed stays in Entries but cannot be reached by key.
    for (const auto& entry : Entries)
        if (entry)
            EntriesDictionary.try_emplace(entry->Key, entry);
}

std::optional<std::string> LocalisationData::InternalVerifyState() const
{
    for (const auto& entry : Entries) {
        if (!entry)
            continue;
        const auto it = EntriesDictionary.find(entry->Key);
        if (it == EntriesDictionary.end())
            return fmt::format("Missing {0} from dictionary", entry->Key);
        if (entry->Languages.size() != Languages.size())
            return fmt::format("Missing languages from {0}", entry->Key);
    }
    // Catches what the loop cannot: repeated keys and null slots. Entries with keys a, b, a give
    // an index of 2, reported as 3 different from 2.
    if (Entries.size() != EntriesDictionary.size())
        return fmt::format("Counts different - {0} different from {1}", Entries.size(), EntriesDictionary.size());
    return std::nullopt;
}

// Builds one header line and one line per entry. With English and French the header is
// KEY,"English","French" and a row may be "hi",Hello,"Salut, toi".
std::optional<std::string> LocalisationData::ToCsv(std::string& error) const
{
    std::string out = "KEY,";
    for (size_t i = 0; i < Languages.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '"' + Languages[i].Name + '"';
    }
    out += '\n';
    for (const auto& entry : Entries) {
        if (!entry)
            continue;
        out += QuoteDoubled(entry->Key);
        out += ',';
        for (size_t i = 0; i < Languages.size(); ++i) {
            // An absent text stops the whole export, whereas an empty one is written as "" and
            // reads back as empty.
            if (i >= entry->Languages.size() || !entry->Languages[i]) {
                error = fmt::format("the text of \"{}\" in {} is missing", entry->Key, Languages[i].Name);
                return std::nullopt;
            }
            if (i > 0)
                out += ',';
            out += CsvField(*entry->Languages[i]);
        }
        out += '\n';
    }
    return out;
}

bool LocalisationData::WriteCsv(const std::string& filename) const
{
    std::string error;
    // The text is complete before any file is opened, so a missing text leaves the disk untouched.
    const std::optional<std::string> text = ToCsv(error);
    if (!text) {
        Engine::Log::Error(std::string(kWriteError) + error);
        return false;
    }
    // Written aside and renamed over the target, so a failed write never leaves half a table.
    const std::string temporary = filename + ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            Engine::Log::Error(
                fmt::format("{}cannot open {} for writing: {}", kWriteError, filename, std::strerror(errno)));
            return false;
        }
        file.write(text->data(), static_cast<std::streamsize>(text->size()));
        // Flushing here brings out errors on buffered data while the target is still untouched.
        file.flush();
        if (!file) {
            Engine::Log::Error(fmt::format("{}writing {} failed: {}", kWriteError, filename, std::strerror(errno)));
            // Closed by hand so that the temporary file is no longer open when it is removed.
            file.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), filename.c_str()) != 0) {
        Engine::Log::Error(fmt::format("{}cannot replace {}: {}", kWriteError, filename, std::strerror(errno)));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<LocalisationData> LocalisationData::LoadCsv(const std::string& filename)
{
    // Binary mode delivers the bytes unchanged, which UTF-16 input and the reader's own handling
    // of line ends rely on.
    std::ifstream file(filename, std::ios::binary);
    if (!file) {
        Engine::Log::Error(fmt::format("{}cannot open {}: {}", kLoadError, filename, std::strerror(errno)));
        return nullptr;
    }
    return LoadCsv(file, filename);
}

std::unique_ptr<LocalisationData> LocalisationData::LoadCsv(std::istream& reader, std::string_view sourceName)
{
    std::string bytes((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    if (reader.bad()) {
        Engine::Log::Error(fmt::format("{}reading {} failed", kLoadError, sourceName));
        return nullptr;
    }
    return LoadCsvText(bytes, sourceName);
}

std::unique_ptr<LocalisationData> LocalisationData::LoadCsvText(std::string_view text, std::string_view sourceName)
{
    // The parser's reader only views this string, so it has to live until ParseCsv returns.
    const std::string decoded = DecodeText(std::string(text));
    auto table = std::make_unique<LocalisationData>();
    bool headerTooShort = false;
    // Both failures give null, but a bad row is logged as an error and a short header only as a
    // warning. The partly filled table is discarded either way.
    if (std::optional<std::string> error = table->ParseCsv(decoded, sourceName, headerTooShort)) {
        Engine::Log::Error(std::string(kLoadError) + *error);
        return nullptr;
    }
    if (headerTooShort) {
        Engine::Log::Warning("File should contain at least 2 columns (KEY,<Language>");
        return nullptr;
    }
    return table;
}

std::optional<std::string> LocalisationData::ParseCsv(std::string_view text, std::string_view sourceName,
                                                      bool& headerTooShort)
{
    CsvRecordReader reader(text);
    std::vector<std::string> fields;
    // A short header is reported through the flag with no error returned, so the caller must check
    // both before using the table.
    if (!reader.Next(fields) || fields.size() < 2) {
        headerTooShort = true;
        return std::nullopt;
    }
    // Field 0 heads the key column and is skipped without checking its wording.
    for (size_t i = 1; i < fields.size(); ++i)
        AddLanguage(fields[i]);
    while (reader.Next(fields)) {
        // A record has at least one field, so the subtraction cannot wrap. With two languages, a
        // row k,a,b,c has 3 texts and ends the load.
        if (fields.size() - 1 > Languages.size())
            return fmt::format("{}, line {}: \"{}\" has {} texts but the table has {} languages", sourceName,
                               reader.RecordLine(), fields[0], fields.size() - 1, Languages.size());
        // A repeated key returns the earlier entry, so the later row overwrites the texts it
        // supplies.
        LocalisationEntry& entry = AddEntry(fields[0]);
        // A shorter row leaves the remaining texts of a new entry absent. With two languages
        // k,Hello, yields only one text, because the reader drops the field after the last comma,
        // while k,Hello,"" stores an empty second text.
        for (size_t i = 1; i < fields.size(); ++i)
            entry.Languages[i - 1] = std::move(fields[i]);
    }
    return std::nullopt;
}

} // namespace Brantel::Localisation::ObjectModel
