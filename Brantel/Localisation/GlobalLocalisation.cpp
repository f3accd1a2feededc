/*
 * Holds one merged table, the supported languages and the current language in a single State and
 * answers text look-ups from it. Look-ups call Load, which runs Reload only while there is no
 * table; Reload clears the state, builds the table, settles the supported list and then picks a
 * language. A new language is set in SetLanguage, which also stores the preference and queues the
 * message. Tables, preferences and the message bus are reached through the hooks of
 * LocalisationServices.
 */
#include "Brantel/Localisation/GlobalLocalisation.h"

#include "Brantel/Localisation/Languages.h"
#include "Brantel/Localisation/LocalisationServices.h"
#include "Brantel/Text/CompositeFormat.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"

#include <algorithm>
#include <memory>

namespace Brantel::Localisation {

using ObjectModel::LocalisationConfiguration;
using Table = ObjectModel::LocalisationData;

namespace {

struct State {
    /// Owned when the merged table is a copy; `table` then points at it.
    std::unique_ptr<Table> owned;
    // The table to read: either the copy in `owned` or, for a game table used alone, the loaded
    // table itself.
    Engine::Ref<Table> table;
    std::vector<std::string> supportedLanguages;
    std::optional<std::string> language;
    // Belongs to both `table` and `language`, so it has to be worked out again when either
    // changes.
    int32_t languageIndex = -1;
};

State& S()
{
    // Never destroyed: the tables are objects, and the object table may be gone at exit.
    static auto* state = new Engine::ProcessState<State>;
    return **state;
}

constexpr const char* kLanguageKey = "Language";

// Later merges write into the state's table. The default LoadTable hook returns its cached object,
// so without the copy a merge would alter what the next load gets.
void UseCopyOf(const Table& source)
{
    State& s = S();
    s.owned = source.Clone();
    s.table = Engine::Ref<Table>(s.owned.get());
}

void MergeInto(const Table& source)
{
    State& s = S();
    if (s.table)
        s.table->Merge(source);
    else
        UseCopyOf(source);
}

/// Step 2 of choosing the default language, without the keep-if-set check.
void ChooseDefaultLanguage()
{
    State& s = S();
    LocalisationServices& services = LocalisationServices::Current();
    // SetLanguage stores whatever gets picked, so a language first taken from the device is read
    // back here on a later choice and then wins over the device's, as long as it can be used.
    if (GlobalLocalisation::TrySetAllowedLanguage(services.GetString(kLanguageKey, "")))
        return;
    // The device's language by the platform's name, else by the known-language table's name for it,
    // so a device set to "ChineseSimplified" finds a "Chinese(Simplified)" column.
    const std::string device = Engine::Application::systemLanguage();
    if (GlobalLocalisation::TrySetAllowedLanguage(device))
        return;
    if (const std::optional<std::string> tableName = Languages::TableNameOfSystemLanguage(device);
        tableName && GlobalLocalisation::TrySetAllowedLanguage(*tableName))
        return;
    if (!s.supportedLanguages.empty() && GlobalLocalisation::TrySetAllowedLanguage(s.supportedLanguages.front()))
        return;
    // With an empty supported list each attempt fails, this one included, and the language stays
    // unset.
    if (s.table && !s.table->Languages.empty())
        GlobalLocalisation::TrySetAllowedLanguage(s.table->Languages.front().Name);
}

} // namespace

// The configuration counts only when this call does the loading; with a table present it is
// ignored. Reload always ends with a table, so loading happens once until Clear.
void GlobalLocalisation::Load(Engine::Ref<LocalisationConfiguration> configuration)
{
    if (S().table)
        return;
    Reload(configuration);
}

void GlobalLocalisation::Reload(Engine::Ref<LocalisationConfiguration> configuration)
{
    Clear();
    State& s = S();
    LocalisationServices& services = LocalisationServices::Current();
    if (!configuration)
        configuration = services.LoadConfiguration("LocalisationConfiguration");

    // Replaced by each table read, not added to: with defaults in English and French and a game
    // table in English and German, the game offers English and German, although the merged table
    // also knows French.
    std::vector<std::string> candidates;
    if (!configuration || configuration->SetupMode == LocalisationConfiguration::SetupModeType::Auto) {
        if (Engine::Ref<Table> defaults = services.LoadTable("Default/Localisation")) {
            UseCopyOf(*defaults);
            candidates = defaults->GetLanguageNames();
        }
        Engine::Ref<Table> game;
        if (const std::optional<std::string> base = services.IdentifierBase(); base && !base->empty())
            game = services.LoadTable(*base + "/Localisation");
        // A table under the identifier base goes first; the plain path is tried only when that
        // gave none.
        if (!game)
            game = services.LoadTable("Localisation");
        // Without defaults the game's table is used directly, uncopied, because nothing is merged
        // into it afterwards.
        if (game) {
            if (s.table)
                s.table->Merge(*game);
            else
                s.table = game;
            candidates = game->GetLanguageNames();
        }
    } else {
        for (const Engine::Ref<Table>& specified : configuration->SpecifiedLocalisationData) {
            if (!specified)
                continue;
            MergeInto(*specified);
            candidates = specified->GetLanguageNames();
        }
    }

    // Guarantees a table even when no data was found, so look-ups have one to ask and English can
    // be chosen.
    if (!s.table) {
        s.owned = std::make_unique<Table>();
        s.owned->AddLanguage("English", "en");
        s.table = Engine::Ref<Table>(s.owned.get());
        candidates = s.table->GetLanguageNames();
    }

    // Configured names keep their order, which matters because the first is a fallback in
    // ChooseDefaultLanguage. Names the table lacks are left out with a warning.
    if (configuration && !configuration->SupportedLanguages.empty()) {
        for (const std::string& name : configuration->SupportedLanguages) {
            if (s.table->ContainsLanguage(name))
                s.supportedLanguages.push_back(name);
            else
                Engine::Log::Warning(
                    "GlobalLocalisation: Localisation files do not contain definitions for the specified supported "
                    "language '" +
                    name + "'");
        }
    } else {
        s.supportedLanguages = std::move(candidates);
    }

    // Clear has reset the language, so a choice is made here, and the message it queues carries an
    // empty old language.
    if (!CanUseLanguage(s.language))
        ChooseDefaultLanguage();
}

// Drops the reference before the object it may point at. No message is queued and the stored
// preference stays, so a following Reload can pick the same language again.
void GlobalLocalisation::Clear()
{
    State& s = S();
    s.table = {};
    s.owned.reset();
    s.supportedLanguages.clear();
    s.language.reset();
    s.languageIndex = -1;
}

Engine::Ref<Table> GlobalLocalisation::LocalisationData() { return S().table; }

const std::vector<std::string>& GlobalLocalisation::SupportedLanguages()
{
    Load();
    return S().supportedLanguages;
}

const std::optional<std::string>& GlobalLocalisation::Language() { return S().language; }

int32_t GlobalLocalisation::LanguageIndex() { return S().languageIndex; }

void GlobalLocalisation::SetLanguage(const std::string& name)
{
    State& s = S();
    if (s.language == name || !CanUseLanguage(name))
        return;
    // Copied before the overwrite, as the message needs it. The message goes last, when the
    // language, its index and the preference already agree.
    std::optional<std::string> old = s.language;
    s.language = name;
    // CanUseLanguage has made sure that there is a table and that it has this language.
    s.languageIndex = s.table->GetLanguageIndex(name);
    LocalisationServices& services = LocalisationServices::Current();
    services.SetString(kLanguageKey, name);
    services.QueueMessage(Messages::LocalisationChangedMessage(name, old.value_or("")));
}

bool GlobalLocalisation::CanUseLanguage(const std::optional<std::string>& name)
{
    const State& s = S();
    if (!name || !s.table || !s.table->ContainsLanguage(*name))
        return false;
    // The table may hold languages the game does not offer, so being in it is not enough. Names
    // are compared exactly, case included.
    return std::find(s.supportedLanguages.begin(), s.supportedLanguages.end(), *name) != s.supportedLanguages.end();
}

bool GlobalLocalisation::TrySetAllowedLanguage(const std::string& name)
{
    if (!CanUseLanguage(name))
        return false;
    SetLanguage(name);
    // Also true when the language was already current and SetLanguage did nothing.
    return S().language == name;
}

// Does not load: without a table no candidate can be used and the language stays as it is.
void GlobalLocalisation::SetLanguageToDefault(bool keepIfAlreadySet)
{
    const State& s = S();
    if (keepIfAlreadySet && s.language && !s.language->empty())
        return;
    ChooseDefaultLanguage();
}

bool GlobalLocalisation::Exists(const std::string& key)
{
    Load();
    const State& s = S();
    return s.table && s.table->ContainsEntry(key);
}

std::optional<std::string>
GlobalLocalisation::GetText(const std::string& key, const std::optional<std::string>& language, bool missingReturnsKey)
{
    // Has to come before languageIndex is read, since loading is what chooses the language.
    Load();
    const State& s = S();
    std::optional<std::string> text;
    // A named language goes straight to the table without the supported check; otherwise the
    // current language's index is used.
    if (s.table)
        text = language ? s.table->GetText(key, *language) : s.table->GetText(key, s.languageIndex);
    if (!text && missingReturnsKey)
        return key;
    return text;
}

// Uses the current language, and a missing key gives none instead of the key being formatted.
std::optional<std::string> GlobalLocalisation::FormatText(const std::string& key,
                                                          const std::vector<Text::FormatArgument>& parameters)
{
    std::optional<std::string> text = GetText(key);
    if (!text)
        return std::nullopt;
    return Text::CompositeFormat::Format(*text, parameters);
}

} // namespace Brantel::Localisation
