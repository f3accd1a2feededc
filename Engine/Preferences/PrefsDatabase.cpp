#include "Engine/Preferences/PrefsDatabase.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Marks files this store created, so that some other program's database is never mistaken for
// ours and written into.
constexpr int32_t kApplicationId = 0x50524546;

enum Kind : int32_t { kInt = 0, kFloat = 1, kString = 2 };

// Keys and strings are blobs: any bytes, compared exactly. Floats are stored as their bit pattern.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// Another process holding the write lock commits in milliseconds; waiting this long only
// matters when it hangs, and then failing the Save (kept pending) is the right answer.
constexpr int kBusyTimeoutMs = 5000;

// Rows per multi-row insert: one statement step per batch instead of per row makes a large Save
// about a third cheaper.
constexpr size_t kBatchRows = 64;

std::string UpsertSql(size_t rows)
{
    std::string sql = "INSERT INTO prefs(key, kind, value) VALUES";
    for (size_t i = 0; i < rows; ++i)
        sql += i == 0 ? "(?,?,?)" : ",(?,?,?)";
    sql += " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sql;
}

void BindValue(sqlite3_stmt* stmt, int first, const std::string& key, const PrefValue& value)
{
    sqlite3_bind_blob(stmt, first, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i32 = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(stmt, first + 1, kInt);
        sqlite3_bind_int(stmt, first + 2, *i32);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // The bit pattern, not a double: NaN payloads and negative zero come back unchanged.
        sqlite3_bind_int(stmt, first + 1, kFloat);
        sqlite3_bind_int64(stmt, first + 2, std::bit_cast<uint32_t>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(stmt, first + 1, kString);
        sqlite3_bind_blob(stmt, first + 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

bool IsNotAStore(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc)
{
    if (db)
        return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// Runs a statement that returns at most one row; `text` receives its first column.
int RunOne(sqlite3* db, const char* sql, std::string* text = nullptr)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (text) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            *text = t ? reinterpret_cast<const char*>(t) : "";
        }
        rc = SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int FlushMainFile(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    const int rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc != SQLITE_OK || !file || !file->pMethods)
        return rc == SQLITE_OK ? SQLITE_IOERR_FSYNC : rc;
    return file->pMethods->xSync(file, SQLITE_SYNC_FULL);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_TEXT) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
    }
    const auto* b = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return std::string(b ? b : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

std::string UtcStamp()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(WallClock::Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

} // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

void PrefsDatabase::Finalize()
{
    for (sqlite3_stmt** s : {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_upsertBatch, &m_delete, &m_clear}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
}

void PrefsDatabase::Close()
{
    Finalize();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool PrefsDatabase::Open(const std::string& folder, Rows& rows)
{
    Close();
    rows.clear();
    m_unavailable.clear();
    m_path = (fs::path(folder) / kFileName).string();

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        m_unavailable = fmt::format("the persistent data folder '{}' cannot be created ({})", folder, ec.message());
        Log::Error(fmt::format("PlayerPrefs: {}; preferences are kept in memory for this session only", m_unavailable));
        return false;
    }

    for (int attempt = 0;; ++attempt) {
        std::string reason;
        const Outcome outcome = TryOpen(rows, reason);
        if (outcome == Outcome::Ok)
            return true;
        if (outcome == Outcome::NotAStore && attempt == 0) {
            Close();
            rows.clear();
            if (!MoveAside(reason))
                return false;
            continue;
        }
        Close();
        if (outcome != Outcome::ReadOnly) {
            rows.clear();
            // What the player saved is still worth showing when the folder or file is read-only.
            if (outcome == Outcome::Unavailable && !LoadImmutable(rows))
                rows.clear();
        }
        m_unavailable = fmt::format("'{}' cannot be opened for writing ({})", m_path, reason);
        Log::Error(fmt::format("PlayerPrefs: {}; {} preferences are kept in memory for this session only",
                               m_unavailable, rows.empty() ? "new" : "its values are loaded, but changed"));
        return false;
    }
}

PrefsDatabase::Outcome PrefsDatabase::TryOpen(Rows& rows, std::string& reason)
{
    std::error_code ec;
    const fs::file_status status = fs::status(m_path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        reason = "it is not a regular file";
        return Outcome::NotAStore;
    }

    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(m_db, rc);
        return IsNotAStore(rc) ? Outcome::NotAStore : Outcome::Unavailable;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

    // Switching the journal and creating the table take locks for which SQLite does not always
    // wait (two processes creating the store at once); those steps are retried until the timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    bool readOnly = false;
    Outcome configured;
    while ((configured = Configure(readOnly, reason)) == Outcome::Busy && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (configured != Outcome::Ok)
        return configured == Outcome::Busy ? Outcome::Unavailable : configured;

    const Outcome read = ReadRows(rows, reason);
    if (read != Outcome::Ok)
        return read;
    if (readOnly) {
        reason = "the file is read-only";
        return Outcome::ReadOnly;
    }
    if (!Prepare(reason))
        return Outcome::Unavailable;
    return Outcome::Ok;
}

bool PrefsDatabase::LoadImmutable(Rows& rows)
{
    std::error_code ec;
    if (!fs::is_regular_file(m_path, ec))
        return false;
    // As a URI, so that read-only file systems and folders (no room for the shared-memory index)
    // can still be read; any character beyond the plain ones is percent-encoded.
    std::string uri = "file:";
    for (const unsigned char c : m_path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    uri += "?immutable=1";
    const int rc =
        sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string reason;
    const bool loaded = rc == SQLITE_OK && ReadRows(rows, reason) == Outcome::Ok;
    Close();
    return loaded;
}

PrefsDatabase::Outcome PrefsDatabase::Configure(bool& readOnly, std::string& reason)
{
    auto failed = [&](int rc) {
        reason = ErrorText(m_db, rc);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            return Outcome::Busy;
        return IsNotAStore(rc) ? Outcome::NotAStore : Outcome::Unavailable;
    };
    // Reading the header first tells a foreign or damaged file apart before anything is written.
    // Both facts come from one read, since another process may be creating the store meanwhile.
    sqlite3_stmt* header = nullptr;
    int rc = sqlite3_prepare_v2(m_db,
                                "SELECT (SELECT application_id FROM pragma_application_id()), "
                                "(SELECT count(*) FROM sqlite_schema)",
                                -1, &header, nullptr);
    int64_t applicationId = 0;
    int64_t tableCount = 0;
    if (rc == SQLITE_OK && (rc = sqlite3_step(header)) == SQLITE_ROW) {
        applicationId = sqlite3_column_int64(header, 0);
        tableCount = sqlite3_column_int64(header, 1);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(header);
    if (rc != SQLITE_OK)
        return failed(rc);
    if (applicationId != kApplicationId && tableCount > 0) {
        reason = "it is a database of some other program";
        return Outcome::NotAStore;
    }

    readOnly = sqlite3_db_readonly(m_db, "main") == 1;
    if (readOnly)
        return Outcome::Ok;
    // WAL: a commit is one append to the log, readers in other processes never see half of it, and a
    // killed writer's partial frames fail their checksums and are ignored on the next open.
    // synchronous=FULL: the log is flushed at every commit, so a commit that returned survives power
    // loss too (as far as the disk honours flushes), not only a crash of the process.
    std::string mode;
    rc = RunOne(m_db, "PRAGMA journal_mode", &mode);
    // A file without tables holds nothing to protect, so creating the store flushes only the
    // header, once, before any commit relies on it (not the rollback journal three times, nor the
    // new table, which the first commit's flush covers). Power lost meanwhile leaves an empty file
    // or one without the table (a new store next time) or a torn header (moved aside, like any
    // damaged file).
    const bool empty = tableCount == 0;
    if (rc == SQLITE_OK && empty)
        rc = RunOne(m_db, "PRAGMA synchronous=OFF");
    if (rc == SQLITE_OK && mode != "wal") {
        rc = RunOne(m_db, "PRAGMA journal_mode=WAL", &mode);
        if (rc == SQLITE_OK && mode != "wal") {
            reason = fmt::format("the journal cannot be switched to write-ahead logging (mode '{}')", mode);
            return Outcome::Unavailable;
        }
        if (rc == SQLITE_OK && empty)
            rc = FlushMainFile(m_db);
    }
    if (rc == SQLITE_OK && !empty)
        rc = RunOne(m_db, "PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK && (applicationId != kApplicationId || tableCount == 0)) {
        // The mark and the table appear together, so nobody sees a marked file without the table.
        const std::string create =
            fmt::format("BEGIN IMMEDIATE; PRAGMA application_id={}; {}; COMMIT", kApplicationId, kSchema);
        rc = sqlite3_exec(m_db, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && empty)
        rc = RunOne(m_db, "PRAGMA synchronous=FULL");
    return rc == SQLITE_OK ? Outcome::Ok : failed(rc);
}

PrefsDatabase::Outcome PrefsDatabase::ReadRows(Rows& rows, std::string& reason)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(m_db, rc);
        // A missing table in a read-only file is an empty store; a table of another shape is not ours.
        if ((rc & 0xff) == SQLITE_ERROR && sqlite3_db_readonly(m_db, "main") == 1 &&
            reason.find("no such table") != std::string::npos)
            return Outcome::Ok;
        return (rc & 0xff) == SQLITE_ERROR || IsNotAStore(rc) ? Outcome::NotAStore : Outcome::Unavailable;
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(stmt, 0);
        const int64_t kind = sqlite3_column_int64(stmt, 1);
        const int valueType = sqlite3_column_type(stmt, 2);
        const int64_t number = sqlite3_column_int64(stmt, 2);
        if (kind == kInt && valueType == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            rows.emplace_back(std::move(key), static_cast<int32_t>(number));
        } else if (kind == kFloat && valueType == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<uint32_t>::max()) {
            rows.emplace_back(std::move(key), std::bit_cast<float>(static_cast<uint32_t>(number)));
        } else if (kind == kString && (valueType == SQLITE_BLOB || valueType == SQLITE_TEXT)) {
            rows.emplace_back(std::move(key), ColumnBytes(stmt, 2));
        } else {
            Log::Error(fmt::format("PlayerPrefs: '{}': the stored value of key '{}' is unreadable (kind {}, storage "
                                   "class {}); the key reads as absent and is left in the file",
                                   m_path, key, kind, valueType));
        }
    }
    if (rc != SQLITE_DONE)
        reason = ErrorText(m_db, rc);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE)
        return Outcome::Ok;
    return IsNotAStore(rc) ? Outcome::NotAStore : Outcome::Unavailable;
}

bool PrefsDatabase::Prepare(std::string& reason)
{
    const std::pair<sqlite3_stmt**, std::string> statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert, UpsertSql(1)},
        {&m_upsertBatch, UpsertSql(kBatchRows)},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_clear, "DELETE FROM prefs"},
    };
    for (const auto& [slot, sql] : statements) {
        const int rc = sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) {
            reason = ErrorText(m_db, rc);
            return false;
        }
    }
    return true;
}

bool PrefsDatabase::MoveAside(const std::string& reason)
{
    const std::string base = m_path + ".corrupt-" + UtcStamp();
    std::string aside = base;
    for (int n = 1; Exists(aside) || Exists(aside + "-wal") || Exists(aside + "-shm"); ++n)
        aside = fmt::format("{}-{}", base, n);

    std::error_code ec;
    fs::rename(m_path, aside, ec);
    if (ec) {
        m_unavailable =
            fmt::format("'{}' is not a valid preferences database ({}) and cannot be moved aside to '{}' ({})", m_path,
                        reason, aside, ec.message());
        Log::Error(fmt::format("PlayerPrefs: {}; preferences are kept in memory for this session only", m_unavailable));
        return false;
    }
    // The companions go with it under matching names: a stale log must never be replayed into the
    // fresh file, and the pair can still be opened together for inspection.
    for (const char* suffix : {"-wal", "-shm"})
        if (Exists(m_path + suffix))
            fs::rename(m_path + suffix, aside + suffix, ec);
    Log::Error(fmt::format("PlayerPrefs: '{}' is not a valid preferences database ({}); it was moved aside to '{}' "
                           "and the game starts with empty preferences",
                           m_path, reason, aside));
    return true;
}

bool PrefsDatabase::Commit(bool clearFirst, const std::vector<Change>& changes, std::string& error)
{
    if (!m_db) {
        error = m_unavailable;
        return false;
    }
    auto run = [](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };

    int rc = run(m_begin);
    if (rc == SQLITE_OK && clearFirst)
        rc = run(m_clear);
    // Deletes one by one (they are few), then the writes in batches, in the caller's order.
    std::vector<const Change*> writes;
    for (const Change& change : changes) {
        if (rc != SQLITE_OK)
            break;
        if (!change.value) {
            sqlite3_bind_blob(m_delete, 1, change.key->data(), static_cast<int>(change.key->size()), SQLITE_STATIC);
            rc = run(m_delete);
        } else {
            writes.push_back(&change);
        }
    }
    size_t i = 0;
    for (; rc == SQLITE_OK && i + kBatchRows <= writes.size(); i += kBatchRows) {
        for (size_t row = 0; row < kBatchRows; ++row)
            BindValue(m_upsertBatch, static_cast<int>(row * 3 + 1), *writes[i + row]->key, *writes[i + row]->value);
        rc = run(m_upsertBatch);
    }
    for (; rc == SQLITE_OK && i < writes.size(); ++i) {
        BindValue(m_upsert, 1, *writes[i]->key, *writes[i]->value);
        rc = run(m_upsert);
    }
    if (rc == SQLITE_OK)
        rc = run(m_commit);
    if (rc == SQLITE_OK)
        return true;

    error = ErrorText(m_db, rc);
    if (!sqlite3_get_autocommit(m_db))
        run(m_rollback);
    return false;
}

} // namespace Engine
