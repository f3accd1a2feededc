// The store as other processes see it: a writer killed at any point, and two writers at once.

#include "Engine/Preferences/PlayerPrefs.h"

#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

using Engine::PlayerPrefs;

namespace {

// A forked process running `body(writeFd)`; its exit code is what `body` returns.
struct Child {
    pid_t pid = -1;
    int readFd = -1;

    template <class Body>
    static Child Start(Body body)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int code = 90;
            try {
                code = body(fds[1]);
            } catch (...) {
                code = 91;
            }
            _exit(code);
        }
        close(fds[1]);
        return {pid, fds[0]};
    }

    // The next number the child reported; false at end of stream or after `timeout`.
    bool Read(int32_t& value, int timeoutMs = 10000) const
    {
        pollfd p{readFd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) != 1)
            return false;
        return read(readFd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    }

    int Wait()
    {
        int status = 0;
        waitpid(pid, &status, 0);
        close(readFd);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

void Report(int fd, int32_t value) { (void)!write(fd, &value, sizeof value); }

// Generation g of the store: every key below is written by one Save. Generation 0 is empty.
constexpr int kIntKeys = 24;

// Every few generations the string outgrows a page, so overflow pages are written too.
std::string StringOfGeneration(int32_t g)
{
    return fmt::format("{}{}", std::string(static_cast<size_t>(g % 4) * 3000, static_cast<char>('a' + g % 26)), g);
}

void WriteGeneration(int32_t g)
{
    PlayerPrefs::SetInt("gen", g);
    for (int i = 0; i < kIntKeys; ++i)
        PlayerPrefs::SetInt(fmt::format("k{}", i), g * 100 + i);
    PlayerPrefs::SetFloat("f", static_cast<float>(g) + 0.25f);
    PlayerPrefs::SetString("s", StringOfGeneration(g));
    if (g % 2)
        PlayerPrefs::SetInt("odd", g);
    else
        PlayerPrefs::DeleteKey("odd");
}

// What differs between the loaded store and generation g ("" when nothing).
std::string DiffFromGeneration(int32_t g)
{
    std::string diff;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok)
            diff += what + "; ";
    };
    if (g == 0) {
        expect(!PlayerPrefs::HasKey("gen") && !PlayerPrefs::HasKey("k0") && !PlayerPrefs::HasKey("s"), "not empty");
        return diff;
    }
    for (int i = 0; i < kIntKeys; ++i)
        expect(PlayerPrefs::GetInt(fmt::format("k{}", i), -1) == g * 100 + i, fmt::format("k{}", i));
    expect(PlayerPrefs::GetFloat("f", -1) == static_cast<float>(g) + 0.25f, "f");
    expect(PlayerPrefs::GetString("s", "?") == StringOfGeneration(g), "s");
    expect(PlayerPrefs::HasKey("odd") == (g % 2 == 1) && PlayerPrefs::GetInt("odd", g) == g, "odd");
    return diff;
}

std::string IntegrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

class PlayerPrefsProcessTest : public Testing::EngineTest {};

// The child saves generation after generation and reports each one after its Save returned; the
// parent kills it at a random moment. The reopened store must be exactly the last reported
// generation or the one whose Save was under way, never a mixture.
TEST_F(PlayerPrefsProcessTest, AWriterKilledAtAnyMomentLeavesExactlyOneCommittedState)
{
    auto writer = [](int fd) {
        int32_t g = PlayerPrefs::GetInt("gen", 0);
        Report(fd, g);
        for (;;) {
            WriteGeneration(++g);
            if (!PlayerPrefs::Save())
                return 2;
            Report(fd, g);
        }
    };

    // One Save's duration, so that the kills spread over whole Saves.
    RestartRuntime();
    Child calibration = Child::Start(writer);
    int32_t first = 0, last = 0;
    ASSERT_TRUE(calibration.Read(first) && calibration.Read(first));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(calibration.Read(last));
    const auto perSave = (std::chrono::steady_clock::now() - start) / 10;
    kill(calibration.pid, SIGKILL);
    calibration.Wait();

    std::mt19937 random(20260101);
    std::uniform_int_distribution<int64_t> delayNs(0, 2 * std::chrono::nanoseconds(perSave).count());
    int inFlightCommitted = 0;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        RestartRuntime();
        Child child = Child::Start(writer);
        int32_t reported = -1, value = 0;
        ASSERT_TRUE(child.Read(reported)) << "round " << round;
        std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs(random)));
        kill(child.pid, SIGKILL);
        while (child.Read(value))
            reported = value;
        ASSERT_EQ(child.Wait(), 128 + SIGKILL) << "round " << round;

        RestartRuntime();
        const int32_t found = PlayerPrefs::GetInt("gen", 0);
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "round " << round << ": reopened generation " << found << ", last committed " << reported;
        inFlightCommitted += found == reported + 1;
        ASSERT_EQ(DiffFromGeneration(found), "") << "round " << round << ", generation " << found;
        ASSERT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    }
    RestartRuntime();
    EXPECT_EQ(IntegrityCheck(dataDir() + "/prefs.sqlite3"), "ok");
    std::printf("[ info ] %d rounds, one Save ~%lld us, %d kills after the commit of an unreported Save\n", kRounds,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(perSave).count()),
                inFlightCommitted);
}

// Each process saves only its own changes, so neither loses the other's keys, and every Save of
// both succeeds by waiting for the other's commit.
TEST_F(PlayerPrefsProcessTest, TwoProcessesSharingTheStoreKeepEachOthersCommits)
{
    constexpr int kSaves = 40;
    constexpr int kKeys = 200;
    RestartRuntime();
    auto writer = [](int id) {
        return [id](int fd) {
            Report(fd, 0);
            for (int n = 1; n <= kSaves; ++n) {
                for (int i = 0; i < kKeys; ++i)
                    PlayerPrefs::SetInt(fmt::format("P{}.{}", id, i), n);
                PlayerPrefs::SetInt("shared", id * 1000 + n);
                if (!PlayerPrefs::Save())
                    return 3;
            }
            return 0;
        };
    };
    Child a = Child::Start(writer(1));
    Child b = Child::Start(writer(2));
    int32_t ready = 0;
    ASSERT_TRUE(a.Read(ready) && b.Read(ready));
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(b.Wait(), 0);

    RestartRuntime();
    for (int id = 1; id <= 2; ++id)
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(PlayerPrefs::GetInt(fmt::format("P{}.{}", id, i)), kSaves) << "process " << id << " key " << i;
    const int32_t shared = PlayerPrefs::GetInt("shared");
    EXPECT_TRUE(shared == 1000 + kSaves || shared == 2000 + kSaves) << shared;
    EXPECT_EQ(IntegrityCheck(dataDir() + "/prefs.sqlite3"), "ok");
}

// A store the process may read but not write (a read-only folder and file): its values load, the
// session works in memory, and every Save says it failed. Runs in a child so that, as root, it can
// give up the rights that would let it write anyway.
TEST_F(PlayerPrefsProcessTest, AStoreThatCannotBeWrittenIsStillReadAndSaveReportsFailure)
{
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetString("name", "ann");
    ASSERT_TRUE(PlayerPrefs::Save());
    RestartRuntime();
    const std::string file = dataDir() + "/prefs.sqlite3";
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(chmod(dataDir().c_str(), 0555), 0);

    constexpr int kCannotDropRights = 77;
    Child child = Child::Start([this](int) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return kCannotDropRights;
        log().Clear();
        if (PlayerPrefs::GetInt("coins") != 42 || PlayerPrefs::GetString("name") != "ann")
            return 1;
        if (PlayerPrefs::persistent() ||
            log().CountContaining(Engine::LogType::Error, "cannot be opened for writing") != 1)
            return 2;
        PlayerPrefs::SetInt("coins", 43);
        if (PlayerPrefs::Save() || PlayerPrefs::Save() ||
            log().CountContaining(Engine::LogType::Error, "Save failed") != 2)
            return 3;
        return PlayerPrefs::GetInt("coins") == 43 ? 0 : 4;
    });
    const int result = child.Wait();
    chmod(dataDir().c_str(), 0700);
    chmod(file.c_str(), 0600);
    if (result == kCannotDropRights)
        GTEST_SKIP() << "running as root without the right to change user";
    EXPECT_EQ(result, 0) << "1: values not loaded, 2: not reported once, 3: Save not reported as failed, 4: value lost";
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42) << "the file is untouched";
}

} // namespace
