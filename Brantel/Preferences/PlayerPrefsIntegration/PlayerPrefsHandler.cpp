/*
 * Passes int, float and string preferences, along with deletion, key checks and commits, straight
 * to the engine's static PlayerPrefs store. Keys go through unchanged and nothing is cached here,
 * so values are shared with code that uses PlayerPrefs directly. The secure-storage argument is
 * left unnamed throughout, so passing true, false or nothing gives the same result.
 */
#include "Brantel/Preferences/PlayerPrefsIntegration/PlayerPrefsHandler.h"

#include "Engine/Preferences/PlayerPrefs.h"

namespace Brantel::Preferences::PlayerPrefsIntegration {

using Engine::PlayerPrefs;

void PlayerPrefsHandler::SetPassPhrase(const std::string&) {}

// No key list is involved, so the removal is not limited to keys written through this handler.
void PlayerPrefsHandler::DeleteAll() { PlayerPrefs::DeleteAll(); }

void PlayerPrefsHandler::DeleteKey(const std::string& key, std::optional<bool>) { PlayerPrefs::DeleteKey(key); }

float PlayerPrefsHandler::GetFloat(const std::string& key, float defaultValue, std::optional<bool>)
{
    return PlayerPrefs::GetFloat(key, defaultValue);
}

int32_t PlayerPrefsHandler::GetInt(const std::string& key, int32_t defaultValue, std::optional<bool>)
{
    return PlayerPrefs::GetInt(key, defaultValue);
}

std::string PlayerPrefsHandler::GetString(const std::string& key, const std::string& defaultValue, std::optional<bool>)
{
    return PlayerPrefs::GetString(key, defaultValue);
}

// The key is not looked at: after SetInt("a", 1), GetBool("a", false) still returns false. The
// flags of PreferencesFactory use the int calls instead, so they do work with this handler.
bool PlayerPrefsHandler::GetBool(const std::string&, bool defaultValue, std::optional<bool>) { return defaultValue; }

std::optional<Engine::Vector2>
PlayerPrefsHandler::GetVector2(const std::string&, std::optional<Engine::Vector2> defaultValue, std::optional<bool>)
{
    return defaultValue;
}

std::optional<Engine::Vector3>
PlayerPrefsHandler::GetVector3(const std::string&, std::optional<Engine::Vector3> defaultValue, std::optional<bool>)
{
    return defaultValue;
}

std::optional<Engine::Color> PlayerPrefsHandler::GetColor(const std::string&, std::optional<Engine::Color> defaultValue,
                                                          std::optional<bool>)
{
    return defaultValue;
}

// SetBool, SetVector2, SetVector3 and SetColor store nothing, so calling them does not make a key
// appear here.
bool PlayerPrefsHandler::HasKey(const std::string& key, std::optional<bool>) { return PlayerPrefs::HasKey(key); }

// The store logs its own failures; this interface reports none to its callers.
void PlayerPrefsHandler::Save() { PlayerPrefs::Save(); }

void PlayerPrefsHandler::SetFloat(const std::string& key, float value, std::optional<bool>)
{
    PlayerPrefs::SetFloat(key, value);
}

void PlayerPrefsHandler::SetInt(const std::string& key, int32_t value, std::optional<bool>)
{
    PlayerPrefs::SetInt(key, value);
}

void PlayerPrefsHandler::SetString(const std::string& key, const std::string& value, std::optional<bool>)
{
    PlayerPrefs::SetString(key, value);
}

// An int, float or string already under the key survives a call to these four setters.
void PlayerPrefsHandler::SetBool(const std::string&, bool, std::optional<bool>) {}
void PlayerPrefsHandler::SetVector2(const std::string&, Engine::Vector2, std::optional<bool>) {}
void PlayerPrefsHandler::SetVector3(const std::string&, Engine::Vector3, std::optional<bool>) {}
void PlayerPrefsHandler::SetColor(const std::string&, Engine::Color, std::optional<bool>) {}

} // namespace Brantel::Preferences::PlayerPrefsIntegration
