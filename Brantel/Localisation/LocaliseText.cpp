/*
 * Keeps the older static interface working by passing its calls on to GlobalLocalisation, and logs
 * an upgrade notice on the first call that reminds. It has no tables or language of its own; the
 * reminder flag is its only state. Language and SetLanguage forward without the reminder.
 */
#include "Brantel/Localisation/LocaliseText.h"

#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"

namespace Brantel::Localisation {

namespace {

bool& Reminded()
{
    static Engine::ProcessState<bool> reminded;
    return *reminded;
}

void RemindOnce()
{
    bool& reminded = Reminded();
    if (reminded)
        return;
    // Set before logging, so the notice appears once however many calls follow.
    reminded = true;
    Engine::Log::Error(LocaliseText::DeprecationMessage());
}

} // namespace

const char* LocaliseText::DeprecationMessage()
{
    return "LocaliseText and the use of csv files as a way of doing localisation has been replaced. Please convert "
           "csv files to Localisation files and code calls from LocaliseText to GlobalLocalisation. See the "
           "documentation for further upgrade details.";
}

std::vector<std::string> LocaliseText::AllowedLanguages()
{
    RemindOnce();
    return GlobalLocalisation::SupportedLanguages();
}

std::vector<std::string> LocaliseText::Languages()
{
    RemindOnce();
    // Needed first, because LocalisationData does not load and would give none. The names come
    // from the whole merged table, while AllowedLanguages gives only the supported ones.
    GlobalLocalisation::Load();
    const auto table = GlobalLocalisation::LocalisationData();
    return table ? table->GetLanguageNames() : std::vector<std::string>();
}

std::optional<std::string> LocaliseText::Language() { return GlobalLocalisation::Language(); }

void LocaliseText::SetLanguage(const std::string& name) { GlobalLocalisation::SetLanguage(name); }

bool LocaliseText::TrySetAllowedLanguage(const std::string& name)
{
    RemindOnce();
    return GlobalLocalisation::TrySetAllowedLanguage(name);
}

std::string LocaliseText::Get(const std::string& key, const std::optional<std::string>& language, bool ignored)
{
    (void)ignored;
    RemindOnce();
    // The `true` already makes a missing text come back as the key; value_or unwraps the optional
    // to a plain string.
    return GlobalLocalisation::GetText(key, language, true).value_or(key);
}

std::optional<std::string> LocaliseText::Format(const std::string& key,
                                                const std::vector<Text::FormatArgument>& parameters)
{
    RemindOnce();
    return GlobalLocalisation::FormatText(key, parameters);
}

bool LocaliseText::Exists(const std::string& key)
{
    RemindOnce();
    return GlobalLocalisation::Exists(key);
}

// These three only remind: they neither load, clear nor reload anything. GlobalLocalisation loads
// its tables on the first look-up.
void LocaliseText::LoadDictionary() { RemindOnce(); }
void LocaliseText::ClearDictionaries() { RemindOnce(); }
void LocaliseText::ReloadDictionary() { RemindOnce(); }

} // namespace Brantel::Localisation
