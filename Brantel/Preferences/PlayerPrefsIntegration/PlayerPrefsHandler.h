#pragma once
// Preferences kept as plain values in the platform store. Only ints, floats and strings reach
// the store: bool, vector and colour reads give back their default and their writes do nothing.
// The secure-storage settings are kept and reported but change nothing.

#include "Brantel/Preferences/IPreferences.h"

namespace Brantel::Preferences::PlayerPrefsIntegration {

class PlayerPrefsHandler : public IPreferences {
public:
    /// Always false: nothing is encrypted.
    bool SupportsSecurePrefs() const override { return false; }
    bool UseSecurePrefs() const override { return m_useSecurePrefs; }
    void SetUseSecurePrefs(bool value) override { m_useSecurePrefs = value; }
    bool AutoConvertUnsecurePrefs() const override { return m_autoConvertUnsecurePrefs; }
    void SetAutoConvertUnsecurePrefs(bool value) override { m_autoConvertUnsecurePrefs = value; }
    /// Accepted and discarded.
    void SetPassPhrase(const std::string& value) override;

    void DeleteAll() override;
    void DeleteKey(const std::string& key, std::optional<bool> useSecurePrefs) override;
    float GetFloat(const std::string& key, float defaultValue, std::optional<bool> useSecurePrefs) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue, std::optional<bool> useSecurePrefs) override;
    std::string GetString(const std::string& key, const std::string& defaultValue,
                          std::optional<bool> useSecurePrefs) override;
    /// The default, unread: bools are not kept by this implementation.
    bool GetBool(const std::string& key, bool defaultValue, std::optional<bool> useSecurePrefs) override;
    /// The default (absent stays absent), unread.
    std::optional<Engine::Vector2> GetVector2(const std::string& key, std::optional<Engine::Vector2> defaultValue,
                                              std::optional<bool> useSecurePrefs) override;
    std::optional<Engine::Vector3> GetVector3(const std::string& key, std::optional<Engine::Vector3> defaultValue,
                                              std::optional<bool> useSecurePrefs) override;
    std::optional<Engine::Color> GetColor(const std::string& key, std::optional<Engine::Color> defaultValue,
                                          std::optional<bool> useSecurePrefs) override;
    bool HasKey(const std::string& key, std::optional<bool> useSecurePrefs) override;
    void Save() override;
    void SetFloat(const std::string& key, float value, std::optional<bool> useSecurePrefs) override;
    void SetInt(const std::string& key, int32_t value, std::optional<bool> useSecurePrefs) override;
    void SetString(const std::string& key, const std::string& value, std::optional<bool> useSecurePrefs) override;
    /// Do nothing: these types are not kept by this implementation.
    void SetBool(const std::string& key, bool value, std::optional<bool> useSecurePrefs) override;
    void SetVector2(const std::string& key, Engine::Vector2 value, std::optional<bool> useSecurePrefs) override;
    void SetVector3(const std::string& key, Engine::Vector3 value, std::optional<bool> useSecurePrefs) override;
    void SetColor(const std::string& key, Engine::Color value, std::optional<bool> useSecurePrefs) override;

private:
    bool m_useSecurePrefs = false;
    bool m_autoConvertUnsecurePrefs = false;
};

} // namespace Brantel::Preferences::PlayerPrefsIntegration
