#pragma once
// The one interface behind the preferences facade. An implementation may encrypt ("secure"
// storage); every read and write takes an optional secure-storage choice, where absent means the
// implementation's UseSecurePrefs setting.

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Brantel::Preferences {

class IPreferences {
public:
    virtual ~IPreferences() = default;

    /// Whether this implementation can encrypt.
    virtual bool SupportsSecurePrefs() const = 0;
    /// Default for the secure-storage choice of every call.
    virtual bool UseSecurePrefs() const = 0;
    virtual void SetUseSecurePrefs(bool value) = 0;
    /// For a secure implementation: convert plain values automatically.
    virtual bool AutoConvertUnsecurePrefs() const = 0;
    virtual void SetAutoConvertUnsecurePrefs(bool value) = 0;
    /// Key material for secure storage (write only).
    virtual void SetPassPhrase(const std::string& value) = 0;

    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Removes one key.
    virtual void DeleteKey(const std::string& key, std::optional<bool> useSecurePrefs) = 0;
    /// Typed reads: `defaultValue` when the key is absent.
    virtual float GetFloat(const std::string& key, float defaultValue, std::optional<bool> useSecurePrefs) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue, std::optional<bool> useSecurePrefs) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue,
                                  std::optional<bool> useSecurePrefs) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue, std::optional<bool> useSecurePrefs) = 0;
    virtual std::optional<Engine::Vector2> GetVector2(const std::string& key,
                                                      std::optional<Engine::Vector2> defaultValue,
                                                      std::optional<bool> useSecurePrefs) = 0;
    virtual std::optional<Engine::Vector3> GetVector3(const std::string& key,
                                                      std::optional<Engine::Vector3> defaultValue,
                                                      std::optional<bool> useSecurePrefs) = 0;
    virtual std::optional<Engine::Color> GetColor(const std::string& key, std::optional<Engine::Color> defaultValue,
                                                  std::optional<bool> useSecurePrefs) = 0;
    /// Whether the key holds a value.
    virtual bool HasKey(const std::string& key, std::optional<bool> useSecurePrefs) = 0;
    /// Commits pending writes to persistent storage.
    virtual void Save() = 0;
    /// Typed writes, replacing whatever the key held.
    virtual void SetFloat(const std::string& key, float value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetInt(const std::string& key, int32_t value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetString(const std::string& key, const std::string& value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetBool(const std::string& key, bool value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetVector2(const std::string& key, Engine::Vector2 value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetVector3(const std::string& key, Engine::Vector3 value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetColor(const std::string& key, Engine::Color value, std::optional<bool> useSecurePrefs) = 0;
};

} // namespace Brantel::Preferences
