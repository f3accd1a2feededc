#pragma once
// The only access to persistent storage: static operations forwarding, unchanged, to one
// IPreferences instance (a PlayerPrefsHandler, created on first use), plus bool flags kept as
// ints (a flag is set when its int is exactly 1). No write commits on its own except
// CheckAndSetFlag when it sets its flag; callers commit with Save().

#include "Brantel/Preferences/IPreferences.h"

#include <memory>

namespace Brantel::Preferences {

class PreferencesFactory {
public:
    /// The instance, created on first access.
    static IPreferences& Instance();
    /// Replaces the instance (an encrypting implementation, or a test double).
    static void SetInstance(std::unique_ptr<IPreferences> instance);

    static bool SupportsSecurePrefs();
    static bool UseSecurePrefs();
    static void SetUseSecurePrefs(bool value);
    static bool AutoConvertUnsecurePrefs();
    static void SetAutoConvertUnsecurePrefs(bool value);
    /// Write only.
    static void SetPassPhrase(const std::string& value);

    static void DeleteAll();
    /// Forwards with the secure-storage choice absent.
    static void DeleteKey(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f,
                          std::optional<bool> useSecurePrefs = std::nullopt);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0,
                          std::optional<bool> useSecurePrefs = std::nullopt);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "",
                                 std::optional<bool> useSecurePrefs = std::nullopt);
    static bool GetBool(const std::string& key, bool defaultValue = false,
                        std::optional<bool> useSecurePrefs = std::nullopt);
    static std::optional<Engine::Vector2> GetVector2(const std::string& key,
                                                     std::optional<Engine::Vector2> defaultValue = std::nullopt,
                                                     std::optional<bool> useSecurePrefs = std::nullopt);
    static std::optional<Engine::Vector3> GetVector3(const std::string& key,
                                                     std::optional<Engine::Vector3> defaultValue = std::nullopt,
                                                     std::optional<bool> useSecurePrefs = std::nullopt);
    static std::optional<Engine::Color> GetColor(const std::string& key,
                                                 std::optional<Engine::Color> defaultValue = std::nullopt,
                                                 std::optional<bool> useSecurePrefs = std::nullopt);
    /// Forwards with the secure-storage choice absent.
    static bool HasKey(const std::string& key);
    /// Commits pending writes.
    static void Save();
    static void SetFloat(const std::string& key, float value, std::optional<bool> useSecurePrefs = std::nullopt);
    static void SetInt(const std::string& key, int32_t value, std::optional<bool> useSecurePrefs = std::nullopt);
    static void SetString(const std::string& key, const std::string& value,
                          std::optional<bool> useSecurePrefs = std::nullopt);
    static void SetBool(const std::string& key, bool value, std::optional<bool> useSecurePrefs = std::nullopt);
    static void SetVector2(const std::string& key, Engine::Vector2 value,
                           std::optional<bool> useSecurePrefs = std::nullopt);
    static void SetVector3(const std::string& key, Engine::Vector3 value,
                           std::optional<bool> useSecurePrefs = std::nullopt);
    static void SetColor(const std::string& key, Engine::Color value,
                         std::optional<bool> useSecurePrefs = std::nullopt);

    /// Sets the flag: the int 1 under `key`.
    static void SetFlag(const std::string& key);
    /// Clears the flag by deleting `key`.
    static void ClearFlag(const std::string& key);
    /// Whether `key` holds exactly the int 1.
    static bool IsFlagSet(const std::string& key);
    /// Sets the flag, commits and returns true the first time it is called while `key` is not
    /// set and `setAfterKey` is empty or set; otherwise returns false and changes nothing.
    static bool CheckAndSetFlag(const std::string& key, const std::string& setAfterKey = "");
};

} // namespace Brantel::Preferences
