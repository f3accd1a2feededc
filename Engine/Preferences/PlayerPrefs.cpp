#include "Engine/Preferences/PlayerPrefs.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Preferences/PrefsDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Not noexcept on purpose: the standard library then keeps each node's hash, so a lookup
// neither rehashes neighbouring keys nor compares keys that merely share a bucket.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Entry {
    PrefValue value;
    // False once deleted: the entry stays until the next Save so that Save can delete the key
    // from the file.
    bool present = true;
    bool pending = false;
};
using Values = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
using Node = Values::value_type;

// The first eight bytes big-endian (zero-padded): comparing two of these as numbers orders keys
// as comparing their bytes does, up to ties among keys that share those bytes.
uint64_t KeyPrefix(std::string_view key)
{
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

struct Ordered {
    uint64_t prefix;
    Node* node;
};

struct Store {
    bool opened = false;
    PrefsDatabase database;
    Values values;
    // Entries written or deleted since the last successful Save. Nodes of the map stay where they
    // are when it grows, and none is erased before it has been saved or DeleteAll drops them all.
    std::vector<Node*> pending;
    bool clearPending = false;
    std::vector<Ordered> order;
    std::vector<PrefsDatabase::Change> changes;

    void Reset()
    {
        database.Close();
        values.clear();
        pending.clear();
        clearPending = false;
        opened = false;
    }

    void MarkPending(Node& node)
    {
        if (!node.second.pending) {
            node.second.pending = true;
            pending.push_back(&node);
        }
    }
};

Store& State()
{
    static ProcessState<Store> store([](Store& s) { s.Reset(); });
    return *store;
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
            s.values.insert_or_assign(std::move(key), Entry{std::move(value)});
    }
    return s;
}

// Floats by bit pattern: writing -0 over 0, or one NaN over another, is a change.
bool SamePrefValue(const PrefValue& a, const PrefValue& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

void Write(std::string_view key, PrefValue value)
{
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end())
        it = s.values.emplace(std::string(key), Entry{std::move(value)}).first;
    else if (it->second.present && !it->second.pending && SamePrefValue(it->second.value, value)) {
        // What the file already holds: games write their whole state at quit, mostly unchanged,
        // and a Save with nothing to commit touches no file.
        return;
    } else {
        it->second.value = std::move(value);
        it->second.present = true;
    }
    s.MarkPending(*it);
}

template <class T>
const T* Read(std::string_view key)
{
    Store& s = Opened();
    const auto it = s.values.find(key);
    return it == s.values.end() || !it->second.present ? nullptr : std::get_if<T>(&it->second.value);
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

bool PlayerPrefs::HasKey(std::string_view key)
{
    Store& s = Opened();
    const auto it = s.values.find(key);
    return it != s.values.end() && it->second.present;
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store& s = Opened();
    const auto it = s.values.find(key);
    if (it == s.values.end() || !it->second.present)
        return;
    it->second.present = false;
    it->second.value = 0;
    s.MarkPending(*it);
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
        Log::Error(
            fmt::format("PlayerPrefs: Save failed: {}; {} pending changes are kept in memory for this session only",
                        s.database.unavailableReason(), count));
        return false;
    }
    if (count == 0)
        return true;

    // In key order the writes land next to each other in the table's tree, several times faster
    // than in hash order. Keys are ordered by their first eight bytes as one number first, which
    // settles most comparisons without touching the strings.
    s.order.clear();
    s.order.reserve(s.pending.size());
    for (Node* node : s.pending)
        s.order.push_back({KeyPrefix(node->first), node});
    std::sort(s.order.begin(), s.order.end(), [](const Ordered& a, const Ordered& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.node->first < b.node->first;
    });
    s.changes.clear();
    s.changes.reserve(s.order.size());
    for (const Ordered& o : s.order)
        s.changes.push_back({&o.node->first, o.node->second.present ? &o.node->second.value : nullptr});

    std::string error;
    if (!s.database.Commit(s.clearPending, s.changes, error)) {
        Log::Error(fmt::format("PlayerPrefs: Save to '{}' failed ({}); {} changes stay pending for the next Save",
                               s.database.path(), error, count));
        return false;
    }
    for (Node* node : s.pending) {
        node->second.pending = false;
        if (!node->second.present)
            s.values.erase(s.values.find(node->first));
    }
    s.pending.clear();
    s.clearPending = false;
    return true;
}

std::string PlayerPrefs::databasePath() { return State().opened ? State().database.path() : std::string(); }

bool PlayerPrefs::persistent() { return Opened().database.isOpen(); }

} // namespace Engine
