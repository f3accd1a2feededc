#pragma once
// The preferences file: an SQLite database holding one row per key. It knows how to open (or
// create) the file, set it aside when it is not a preferences database, read every row, and
// commit a batch of changes as one transaction. It keeps no values of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// A stored preference value; the alternative is the key's type.
using PrefValue = std::variant<int32_t, float, std::string>;

class PrefsDatabase {
public:
    /// One change of a commit: `value` null means the key is deleted.
    struct Change {
        const std::string* key;
        const PrefValue* value;
    };
    using Rows = std::vector<std::pair<std::string, PrefValue>>;

    static constexpr const char* kFileName = "prefs.sqlite3";

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Opens `folder`/prefs.sqlite3, creating folder and file as needed, and fills `rows` with
    /// every readable row. A file that is not a preferences database is moved aside (logged) and a
    /// new one is started. Returns false, after logging why, when no writable database can be
    /// had; `rows` then still holds what a read-only file contained.
    bool Open(const std::string& folder, Rows& rows);
    void Close();
    bool isOpen() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }
    /// Why the database is not open (empty while it is).
    const std::string& unavailableReason() const { return m_unavailable; }

    /// Applies `clearFirst` (delete every row) and then `changes`, in one transaction. On failure
    /// nothing is applied, `error` says why and the caller keeps its changes for a later try.
    bool Commit(bool clearFirst, const std::vector<Change>& changes, std::string& error);

private:
    enum class Outcome { Ok, NotAStore, Unavailable, ReadOnly };
    Outcome TryOpen(Rows& rows, std::string& reason);
    Outcome ReadRows(Rows& rows, std::string& reason);
    bool Prepare(std::string& reason);
    bool MoveAside(const std::string& reason);
    void Finalize();

    std::string m_path;
    std::string m_unavailable;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_clear = nullptr;
};

} // namespace Engine
