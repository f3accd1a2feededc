/*
 * Routes static preference calls to a single process-wide IPreferences object. A call goes through
 * Instance(), which looks in the slot, fills it when it is null, and hands back the object for the
 * matching virtual call. The settings live in that object, not here, so they go away when it is
 * replaced. The flag operations are a thin layer over the int calls and work with whichever
 * implementation is installed.
 */
#include "Brantel/Preferences/PreferencesFactory.h"

#include "Brantel/Preferences/PlayerPrefsIntegration/PlayerPrefsHandler.h"
#include "Engine/Core/ProcessState.h"

namespace Brantel::Preferences {
namespace {

// Lives for the process; a new runtime (a test) starts from a fresh handler with its settings
// back at their defaults.
std::unique_ptr<IPreferences>& Slot()
{
    // Being local to the function, the holder is constructed on the first call, whatever order the
    // statics of other files initialise in.
    static Engine::ProcessState<std::unique_ptr<IPreferences>> instance;
    return *instance;
}

} // namespace

// The reference is good only until SetInstance replaces the object, so fetch it again for each use
// instead of keeping it.
IPreferences& PreferencesFactory::Instance()
{
    std::unique_ptr<IPreferences>& slot = Slot();
    // The slot is null before the first use and also after SetInstance(nullptr); in both cases the
    // next access creates a plain handler with default settings.
    if (!slot)
        slot = std::make_unique<PlayerPrefsIntegration::PlayerPrefsHandler>();
    return *slot;
}

// Takes ownership, and the move destroys the previous object. Save is not called on it here and
// its settings are not carried over, so commit pending writes first and configure the new object
// afterwards.
void PreferencesFactory::SetInstance(std::unique_ptr<IPreferences> instance) { Slot() = std::move(instance); }

bool PreferencesFactory::SupportsSecurePrefs() { return Instance().SupportsSecurePrefs(); }
bool PreferencesFactory::UseSecurePrefs() { return Instance().UseSecurePrefs(); }
void PreferencesFactory::SetUseSecurePrefs(bool value) { Instance().SetUseSecurePrefs(value); }
bool PreferencesFactory::AutoConvertUnsecurePrefs() { return Instance().AutoConvertUnsecurePrefs(); }
void PreferencesFactory::SetAutoConvertUnsecurePrefs(bool value) { Instance().SetAutoConvertUnsecurePrefs(value); }
void PreferencesFactory::SetPassPhrase(const std::string& value) { Instance().SetPassPhrase(value); }

void PreferencesFactory::DeleteAll() { Instance().DeleteAll(); }
// There is no way to pass a choice here or in HasKey. A key written with an explicit choice is
// therefore deleted and looked up under the instance's own default.
void PreferencesFactory::DeleteKey(const std::string& key) { Instance().DeleteKey(key, std::nullopt); }

// An absent choice is passed on as absent, not resolved here, which leaves the implementation to
// apply its UseSecurePrefs setting. The other typed reads and writes do the same.
float PreferencesFactory::GetFloat(const std::string& key, float defaultValue, std::optional<bool> useSecurePrefs)
{
    return Instance().GetFloat(key, defaultValue, useSecurePrefs);
}

int32_t PreferencesFactory::GetInt(const std::string& key, int32_t defaultValue, std::optional<bool> useSecurePrefs)
{
    return Instance().GetInt(key, defaultValue, useSecurePrefs);
}

std::string PreferencesFactory::GetString(const std::string& key, const std::string& defaultValue,
                                          std::optional<bool> useSecurePrefs)
{
    return Instance().GetString(key, defaultValue, useSecurePrefs);
}

bool PreferencesFactory::GetBool(const std::string& key, bool defaultValue, std::optional<bool> useSecurePrefs)
{
    return Instance().GetBool(key, defaultValue, useSecurePrefs);
}

// Leaving the default absent lets a caller tell a missing key from a stored zero vector, provided
// the installed implementation keeps vectors. PlayerPrefsHandler hands the default back.
std::optional<Engine::Vector2> PreferencesFactory::GetVector2(const std::string& key,
                                                              std::optional<Engine::Vector2> defaultValue,
                                                              std::optional<bool> useSecurePrefs)
{
    return Instance().GetVector2(key, defaultValue, useSecurePrefs);
}

std::optional<Engine::Vector3> PreferencesFactory::GetVector3(const std::string& key,
                                                              std::optional<Engine::Vector3> defaultValue,
                                                              std::optional<bool> useSecurePrefs)
{
    return Instance().GetVector3(key, defaultValue, useSecurePrefs);
}

std::optional<Engine::Color> PreferencesFactory::GetColor(const std::string& key,
                                                          std::optional<Engine::Color> defaultValue,
                                                          std::optional<bool> useSecurePrefs)
{
    return Instance().GetColor(key, defaultValue, useSecurePrefs);
}

bool PreferencesFactory::HasKey(const std::string& key) { return Instance().HasKey(key, std::nullopt); }
void PreferencesFactory::Save() { Instance().Save(); }

void PreferencesFactory::SetFloat(const std::string& key, float value, std::optional<bool> useSecurePrefs)
{
    Instance().SetFloat(key, value, useSecurePrefs);
}

void PreferencesFactory::SetInt(const std::string& key, int32_t value, std::optional<bool> useSecurePrefs)
{
    Instance().SetInt(key, value, useSecurePrefs);
}

void PreferencesFactory::SetString(const std::string& key, const std::string& value, std::optional<bool> useSecurePrefs)
{
    Instance().SetString(key, value, useSecurePrefs);
}

// With PlayerPrefsHandler installed this write is dropped; a yes/no value that has to persist
// there belongs in SetFlag.
void PreferencesFactory::SetBool(const std::string& key, bool value, std::optional<bool> useSecurePrefs)
{
    Instance().SetBool(key, value, useSecurePrefs);
}

void PreferencesFactory::SetVector2(const std::string& key, Engine::Vector2 value, std::optional<bool> useSecurePrefs)
{
    Instance().SetVector2(key, value, useSecurePrefs);
}

void PreferencesFactory::SetVector3(const std::string& key, Engine::Vector3 value, std::optional<bool> useSecurePrefs)
{
    Instance().SetVector3(key, value, useSecurePrefs);
}

void PreferencesFactory::SetColor(const std::string& key, Engine::Color value, std::optional<bool> useSecurePrefs)
{
    Instance().SetColor(key, value, useSecurePrefs);
}

// Only writes the int; the caller still has to call Save().
void PreferencesFactory::SetFlag(const std::string& key) { SetInt(key, 1); }
// Deleting instead of writing 0 makes HasKey false as well, so a cleared flag looks the same as
// one that was never set.
void PreferencesFactory::ClearFlag(const std::string& key) { DeleteKey(key); }
// The default of 0 makes a missing key read as not set. A stored 2 also reads as not set.
bool PreferencesFactory::IsFlagSet(const std::string& key) { return GetInt(key, 0) == 1; }

// Serves one-time events that may depend on an earlier one. CheckAndSetFlag("b", "a") returns
// false until "a" holds 1, then true once, then false until "b" is cleared.
bool PreferencesFactory::CheckAndSetFlag(const std::string& key, const std::string& setAfterKey)
{
    // An empty setAfterKey means there is no prerequisite. The test comes first, so an unmet
    // prerequisite leaves the flag unset and available for a later call.
    if (!setAfterKey.empty() && !IsFlagSet(setAfterKey))
        return false;
    if (IsFlagSet(key))
        return false;
    SetInt(key, 1);
    // Committing at once keeps the event from being reported again if the process ends before the
    // caller's next Save(). Save takes no key, so other pending writes are committed too.
    Save();
    return true;
}

} // namespace Brantel::Preferences
