#pragma once
// The platform preferences store: int, float and string values by key, kept in memory and
// committed to the preferences database in the persistent data folder only by Save, in one
// transaction. The file is opened at the first use after a runtime starts, from the persistent
// data path of that moment.
//
// Keys are byte strings compared exactly (case-sensitive); values, keys included, may hold any
// bytes, embedded NULs too, and come back unchanged. Floats keep their exact bit pattern.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    /// Stores `value` under `key`, replacing whatever the key held, of any type. Writing the
    /// value the key holds since the last Save (or since it was loaded) is no change to commit.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// The value under `key`; `defaultValue` when the key is absent or holds another type.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Whether `key` holds a value of any type.
    static bool HasKey(std::string_view key);
    /// Removes `key` (nothing happens when it is absent).
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();

    /// Commits every write and delete since the last successful Save in one transaction. Returns
    /// false, and logs an error, when they could not be written; they then stay pending and the
    /// next Save tries again.
    static bool Save();

    /// Path of the database file ("" before the first use of this runtime).
    static std::string databasePath();
    /// Whether the values are backed by the database file this session.
    static bool persistent();
};

} // namespace Engine
