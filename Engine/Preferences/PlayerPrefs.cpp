#include "Engine/Preferences/PlayerPrefs.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/PrefsDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Store {
    bool opened = false;
    PrefsDatabase database;
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values;
    // Keys written or deleted since the last successful Save; whether a key is to be written or
    // deleted is read from `values` at Save time.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> pending;
    bool clearPending = false;
    std::vector<PrefsDatabase::Change> changes;

    void Reset()
    {
        database.Close();
        values.clear();
        pending.clear();
        clearPending = false;
        opened = false;
    }
};

Store& State()
{
    static Store store;
    static const bool registered = (Runtime::RegisterReset([] { State().Reset(); }), true);
    (void)registered;
    return store;
}

Store& Opened()
{
    Store& s = State();
    if (!s.opened) [[unlikely]] {
        s.opened = true;
        PrefsDatabase::Rows rows;
        s.database.Open(Application::persistentDataPath(), rows);
        s.values.reserve(rows.size());
        for (auto& [key, value] : rows)
            s.values.insert_or_assign(std::move(key), std::move(value));
    }
    return s;
}

void Write(std::string_view key, PrefValue value)
{
    Store& s = Opened();
    if (auto it = s.values.find(key); it != s.values.end())
        it->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
    if (!s.pending.contains(key))
        s.pending.emplace(key);
}

template <class T>
const T* Read(std::string_view key)
{
    Store& s = Opened();
    const auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    const int32_t* v = Read<int32_t>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float* v = Read<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* v = Read<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Opened().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store& s = Opened();
    const auto it = s.values.find(key);
    if (it == s.values.end())
        return;
    s.values.erase(it);
    if (!s.pending.contains(key))
        s.pending.emplace(key);
}

void PlayerPrefs::DeleteAll()
{
    Store& s = Opened();
    s.values.clear();
    s.pending.clear();
    s.clearPending = true;
}

bool PlayerPrefs::Save()
{
    Store& s = Opened();
    const size_t count = s.pending.size() + (s.clearPending ? 1 : 0);
    if (!s.database.isOpen()) {
        Log::Error(fmt::format("PlayerPrefs: Save failed: {}; {} pending changes are kept in memory for this session only",
                               s.database.unavailableReason(), count));
        return false;
    }
    if (count == 0)
        return true;

    s.changes.clear();
    s.changes.reserve(s.pending.size());
    for (const std::string& key : s.pending) {
        const auto it = s.values.find(key);
        s.changes.push_back({&key, it == s.values.end() ? nullptr : &it->second});
    }
    // Key order turns the inserts into near-appends on the table's tree.
    std::sort(s.changes.begin(), s.changes.end(), [](const auto& a, const auto& b) { return *a.key < *b.key; });

    std::string error;
    if (!s.database.Commit(s.clearPending, s.changes, error)) {
        Log::Error(fmt::format("PlayerPrefs: Save to '{}' failed ({}); {} changes stay pending for the next Save",
                               s.database.path(), error, count));
        return false;
    }
    s.pending.clear();
    s.clearPending = false;
    return true;
}

std::string PlayerPrefs::databasePath() { return State().opened ? State().database.path() : std::string(); }

bool PlayerPrefs::persistent() { return Opened().database.isOpen(); }

} // namespace Engine
