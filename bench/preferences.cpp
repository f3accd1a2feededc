// The preferences store: committing and loading many keys, reading one, and the cost of a one-key
// Save and of a 10,000-key Save beside bare SQLite transactions of the same rows with the same
// settings, and beside the disk's own flush.

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/PlayerPrefs.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::PlayerPrefs;

namespace {

constexpr int kKeys = 10000;

// A runtime over its own data folder; Restart is a new process as far as the store can tell.
class Session {
public:
    Session() { Restart(); }
    ~Session() { m_runtime.reset(); }
    void Restart()
    {
        m_runtime.reset();
        m_runtime = std::make_unique<Engine::Runtime>();
        Engine::Application::SetPersistentDataPath(m_folder.path());
    }
    const std::string& folder() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    keys.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("P0.L" + std::to_string(i) + ".HighScore");
    return keys;
}

// Ints, floats and short strings in the proportions a game's store has them.
void FillMixed(const std::vector<std::string>& keys, int round)
{
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 4) {
        case 0:
        case 1:
            PlayerPrefs::SetInt(keys[i], i + round);
            break;
        case 2:
            PlayerPrefs::SetFloat(keys[i], static_cast<float>(i + round) * 0.5f);
            break;
        default:
            PlayerPrefs::SetString(keys[i], "value " + std::to_string(i + round));
            break;
        }
    }
}

void BM_SaveOf10000ChangedKeys(benchmark::State& state)
{
    Session session;
    const std::vector<std::string> keys = Keys();
    FillMixed(keys, 0);
    PlayerPrefs::Save();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        FillMixed(keys, round++);
        state.ResumeTiming();
        if (!PlayerPrefs::Save())
            state.SkipWithError("Save failed");
    }
}
BENCHMARK(BM_SaveOf10000ChangedKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAndLoadOf10000Keys(benchmark::State& state)
{
    Session session;
    FillMixed(Keys(), 0);
    PlayerPrefs::Save();
    for (auto _ : state) {
        state.PauseTiming();
        session.Restart();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayerPrefs::HasKey("P0.L5000.HighScore"));
    }
    if (!PlayerPrefs::HasKey("P0.L9999.HighScore"))
        state.SkipWithError("the store did not load");
}
BENCHMARK(BM_OpenAndLoadOf10000Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

template <int Which>
void BM_GetOfAPresentKey(benchmark::State& state)
{
    Session session;
    const std::vector<std::string> keys = Keys();
    FillMixed(keys, 0);
    const std::string& key = keys[5000 + Which];
    for (auto _ : state) {
        if constexpr (Which == 0)
            benchmark::DoNotOptimize(PlayerPrefs::GetInt(key, -1));
        else if constexpr (Which == 2)
            benchmark::DoNotOptimize(PlayerPrefs::GetFloat(key, -1));
        else
            benchmark::DoNotOptimize(PlayerPrefs::GetString(key, ""));
    }
}
BENCHMARK(BM_GetOfAPresentKey<0>)->Name("BM_GetIntOfAPresentKey");
BENCHMARK(BM_GetOfAPresentKey<2>)->Name("BM_GetFloatOfAPresentKey");
BENCHMARK(BM_GetOfAPresentKey<3>)->Name("BM_GetStringOfAPresentKey");

void BM_SetIntAndSaveOfOneKey(benchmark::State& state)
{
    Session session;
    FillMixed(Keys(), 0);
    PlayerPrefs::Save();
    int32_t value = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt("TimesGamePlayed", ++value);
        if (!PlayerPrefs::Save())
            state.SkipWithError("Save failed");
    }
}
BENCHMARK(BM_SetIntAndSaveOfOneKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The least any store on this database can do per commit: prepared upserts in one transaction,
// same journal, same flushing, same table, same rows. One statement per value type, the kind
// written into it, so a row binds only its key and value.
class BareDatabase {
public:
    explicit BareDatabase(const std::string& path)
    {
        Check(sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                              nullptr));
        Check(sqlite3_exec(
            m_db,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
            nullptr, nullptr, nullptr));
        Check(sqlite3_prepare_v2(m_db, "BEGIN IMMEDIATE", -1, &m_begin, nullptr));
        Check(sqlite3_prepare_v2(m_db, "COMMIT", -1, &m_commit, nullptr));
        for (int kind = 0; kind < 3; ++kind)
            Check(
                sqlite3_prepare_v2(m_db,
                                   ("INSERT INTO prefs(key, kind, value) VALUES(?1, " + std::to_string(kind) +
                                    ", ?2) ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value")
                                       .c_str(),
                                   -1, &m_upsert[kind], nullptr));
    }
    ~BareDatabase()
    {
        sqlite3_finalize(m_begin);
        for (sqlite3_stmt* s : m_upsert)
            sqlite3_finalize(s);
        sqlite3_finalize(m_commit);
        sqlite3_close(m_db);
    }
    BareDatabase(const BareDatabase&) = delete;
    BareDatabase& operator=(const BareDatabase&) = delete;

    void Begin() { Step(m_begin); }
    void Upsert(const std::string& key, int32_t value)
    {
        sqlite3_stmt* s = Bind(0, key);
        sqlite3_bind_int(s, 2, value);
        Step(s);
    }
    void Upsert(const std::string& key, float value)
    {
        sqlite3_stmt* s = Bind(1, key);
        sqlite3_bind_int64(s, 2, std::bit_cast<uint32_t>(value));
        Step(s);
    }
    void Upsert(const std::string& key, const std::string& value)
    {
        sqlite3_stmt* s = Bind(2, key);
        sqlite3_bind_blob(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Step(s);
    }
    void Commit() { Step(m_commit); }

private:
    void Check(int rc) const
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    sqlite3_stmt* Bind(int kind, const std::string& key)
    {
        sqlite3_stmt* s = m_upsert[kind];
        sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return s;
    }
    void Step(sqlite3_stmt* s)
    {
        Check(sqlite3_step(s));
        sqlite3_reset(s);
    }
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_upsert[3] = {};
    sqlite3_stmt* m_commit = nullptr;
};

void BM_BareOneRowSqliteTransaction(benchmark::State& state)
{
    TempFolder folder;
    BareDatabase db(folder.path() + "/bare.sqlite3");
    const std::vector<std::string> keys = Keys();
    db.Begin();
    for (int i = 0; i < kKeys; ++i)
        db.Upsert(keys[i], i);
    db.Commit();

    const std::string key = "TimesGamePlayed";
    int32_t value = 0;
    for (auto _ : state) {
        db.Begin();
        db.Upsert(key, ++value);
        db.Commit();
    }
}
BENCHMARK(BM_BareOneRowSqliteTransaction)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same 10,000 rows a large Save writes (FillMixed's keys, types and values), in key order as
// the tree likes them: how much of a large Save is the database's own work.
void BM_Bare10000RowSqliteTransaction(benchmark::State& state)
{
    TempFolder folder;
    BareDatabase db(folder.path() + "/bare.sqlite3");
    std::vector<std::pair<std::string, int>> sorted;
    for (int i = 0; i < kKeys; ++i)
        sorted.emplace_back("P0.L" + std::to_string(i) + ".HighScore", i);
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> strings(kKeys);
    auto write = [&](int32_t round) {
        db.Begin();
        for (const auto& [key, i] : sorted) {
            if (i % 4 < 2)
                db.Upsert(key, i + round);
            else if (i % 4 == 2)
                db.Upsert(key, static_cast<float>(i + round) * 0.5f);
            else
                db.Upsert(key, strings[static_cast<size_t>(i)]);
        }
        db.Commit();
    };
    auto fillStrings = [&](int32_t round) {
        for (int i = 3; i < kKeys; i += 4)
            strings[static_cast<size_t>(i)] = "value " + std::to_string(i + round);
    };
    fillStrings(0);
    write(0);
    int32_t round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        fillStrings(round);
        state.ResumeTiming();
        write(round++);
    }
}
BENCHMARK(BM_Bare10000RowSqliteTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the disk itself charges for making one page durable; no commit can be cheaper.
template <bool DataOnly>
void BM_DiskWriteAndFlush(benchmark::State& state)
{
    TempFolder folder;
    const std::string path = folder.path() + "/flush.bin";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        state.SkipWithError("cannot create the file");
        return;
    }
    std::vector<char> page(4096, 'x');
    int64_t n = 0;
    for (auto _ : state) {
        page[0] = static_cast<char>(++n);
        if (pwrite(fd, page.data(), page.size(), 0) != static_cast<ssize_t>(page.size()) ||
            (DataOnly ? fdatasync(fd) : fsync(fd)) != 0)
            state.SkipWithError("write or flush failed");
    }
    close(fd);
}
BENCHMARK(BM_DiskWriteAndFlush<false>)->Name("BM_Disk4KiBWriteAndFsync")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DiskWriteAndFlush<true>)
    ->Name("BM_Disk4KiBWriteAndFdatasync")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetEchoToStderr(true);
    // The one-key Save, the bare transaction and the disk flush all wait on the disk, whose speed
    // drifts with everything else the machine does; repetitions in shuffled order keep the
    // comparison fair. Arguments given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=10";
    char minTime[] = "--benchmark_min_time=0.1";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, minTime, interleave, aggregates});
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
