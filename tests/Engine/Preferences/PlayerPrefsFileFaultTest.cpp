/*
 * Damages or blocks the preferences file in various ways and checks what PlayerPrefs does when it
 * next opens or saves it. A bad file must be moved aside unharmed and replaced by an empty store,
 * an unusable folder must leave values working in memory, and a refused commit must change nothing
 * on disk. The tests write files directly or through a separate SQLite connection. The store is
 * opened by the first PlayerPrefs call after RestartRuntime, so each fault has to be in place
 * before that call.
 */
#include "Engine/Preferences/PlayerPrefs.h"

#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::PlayerPrefs;

namespace {

// The expected name holds a fixed time, so these tests depend on the clock standing still. That is
// also what makes two bad files compete for one name.
const std::string kAsideName = "prefs.sqlite3.corrupt-20260101T120000Z";

// Uses its own connection, so the change reaches the file without passing through PlayerPrefs.
// Opening creates a missing file, which the foreign database case relies on. A failed ASSERT here
// leaves only this helper, not the calling test.
void Sql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class PlayerPrefsFileFaultTest : public Testing::EngineTest {
public:
    std::string dbPath() const { return dataDir() + "/prefs.sqlite3"; }

    // A real store of many keys, closed, so that all of it sits in the main file.
    void WriteStore(int keys)
    {
        // With 2000 keys the values alone take 80,000 bytes, so cutting the file in half loses
        // real data and not just spare space.
        for (int i = 0; i < keys; ++i)
            PlayerPrefs::SetString(fmt::format("key{}", i), std::string(40, 'v'));
        ASSERT_TRUE(PlayerPrefs::Save());
        RestartRuntime();
        ASSERT_FALSE(fs::exists(dbPath() + "-wal"));
    }

    // The restart between writing and reading makes the value come from disk rather than memory.
    // The absence of key0, the first key WriteStore writes, shows that nothing was carried over
    // from the damaged store.
    void ExpectUsableFreshStore()
    {
        EXPECT_TRUE(PlayerPrefs::persistent());
        PlayerPrefs::SetInt("after", 5);
        ASSERT_TRUE(PlayerPrefs::Save()) << log().Dump();
        RestartRuntime();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 5);
        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
    }
};

// A plain function pointer is enough because the lambdas capture nothing. The fixture is passed in
// for the cases that first need a real store to damage.
struct BadFileCase {
    const char* name;
    void (*make)(PlayerPrefsFileFaultTest& test, const std::string& path);
};

TEST_F(PlayerPrefsFileFaultTest, AFileThatIsNotAStoreIsMovedAsideAndTheGameStartsEmpty)
{
    const BadFileCase cases[] = {
        {"garbage",
         [](PlayerPrefsFileFaultTest&, const std::string& path) {
             Testing::WriteFile(path, std::string(3000, '\x5a') + "not a database at all");
         }},
        {"truncated to half",
         [](PlayerPrefsFileFaultTest& t, const std::string& path) {
             t.WriteStore(2000);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"truncated inside the header page",
         [](PlayerPrefsFileFaultTest& t, const std::string& path) {
             t.WriteStore(10);
             // SQLite's file header is 100 bytes long, so the header survives whole while the rest
             // of the first page is gone.
             fs::resize_file(path, 100);
         }},
        {"a directory",
         [](PlayerPrefsFileFaultTest&, const std::string& path) {
             fs::create_directories(path);
             Testing::WriteFile(path + "/inside.txt", "kept");
         }},
        {"another program's database",
         [](PlayerPrefsFileFaultTest&, const std::string& path) {
             // This is a healthy database with a table of the same name, so opening it succeeds
             // and only its columns show that it is not a store.
             Sql(path, "CREATE TABLE prefs(name TEXT, score INTEGER); INSERT INTO prefs VALUES('ann', 3)");
         }},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the store of the previous case before its files are deleted.
        RestartRuntime();
        log().Clear();
        // Also removes the file set aside by the previous case. Otherwise the next one would get a
        // numbered suffix and the expected name would not match.
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        c.make(*this, dbPath());
        RestartRuntime();
        log().Clear();
        // Must be read before the first PlayerPrefs call, which moves the file away. A directory
        // gives an empty string here and is checked through the file inside it instead.
        const std::string before = fs::is_regular_file(dbPath()) ? Testing::ReadFile(dbPath()) : "";

        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
        // The foreign table holds a row named ann, which must not show up as a key.
        EXPECT_FALSE(PlayerPrefs::HasKey("ann"));
        const std::string aside = dataDir() + "/" + kAsideName;
        // Two lookups have run by now, but the bad file is reported once, when the store is
        // opened.
        ASSERT_EQ(log().Count(LogType::Error), 1) << log().Dump();
        // The quotes matter: the store's path is also the beginning of the aside path, so without
        // them this would match either one. As there is only one error, it must name both paths.
        EXPECT_EQ(log().CountContaining(LogType::Error, fmt::format("'{}'", dbPath())), 1) << log().Dump();
        EXPECT_EQ(log().CountContaining(LogType::Error, fmt::format("'{}'", aside)), 1) << log().Dump();
        ASSERT_TRUE(fs::exists(aside));
        if (fs::is_directory(aside))
            EXPECT_EQ(Testing::ReadFile(aside + "/inside.txt"), "kept");
        else
            EXPECT_EQ(Testing::ReadFile(aside), before) << "the bad file is kept byte for byte";
        ExpectUsableFreshStore();
    }
}

TEST_F(PlayerPrefsFileFaultTest, ASecondBadFileNeverOverwritesTheFirst)
{
    Testing::WriteFile(dbPath(), "first bad file");
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    // Drops the fresh store opened after the first bad file, so that the next lookup opens the
    // path anew and meets the second one.
    RestartRuntime();
    Testing::WriteFile(dbPath(), "second bad file");
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));

    EXPECT_EQ(Testing::ReadFile(dataDir() + "/" + kAsideName), "first bad file");
    // The time in the name is the same for both files, so the second gets a number added instead
    // of replacing the first.
    EXPECT_EQ(Testing::ReadFile(dataDir() + "/" + kAsideName + "-1"), "second bad file");
    EXPECT_EQ(log().Count(LogType::Error), 2) << log().Dump();
}

TEST_F(PlayerPrefsFileFaultTest, AnUnwritableDataFolderKeepsValuesInMemoryAndEverySaveReportsIt)
{
    Testing::WriteFile(dataDir() + "/blocker", "a file where a folder should be");
    // The first path is itself a file and the second has a file as its parent, so neither folder
    // can be created, whatever rights the process has.
    const char* folders[] = {"/blocker", "/blocker/sub"};
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        RestartRuntime();
        log().Clear();
        const std::string path = dataDir() + folder;
        Engine::Application::SetPersistentDataPath(path);

        PlayerPrefs::SetInt("coins", 3);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
        EXPECT_FALSE(PlayerPrefs::persistent());
        // The failed opening is reported once, although three calls have used the store.
        ASSERT_EQ(log().Count(LogType::Error), 1) << log().Dump();
        EXPECT_EQ(log().CountContaining(LogType::Error, fmt::format("'{}' cannot be created", path)), 1)
            << log().Dump();

        // Each Save reports its own failure, so a caller that tries again is not met with silence.
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log().CountContaining(LogType::Error, "Save failed"), 2) << log().Dump();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3) << "values stay usable for the session";
    }
    EXPECT_EQ(Testing::ReadFile(dataDir() + "/blocker"), "a file where a folder should be");
}

// A commit refused half-way (here by a trigger standing in for a full disk or an I/O error)
// leaves the file as it was, and the same changes go through at the next Save.
TEST_F(PlayerPrefsFileFaultTest, AFailedSaveWritesNothingAndKeepsItsChangesForTheNextSave)
{
    PlayerPrefs::SetInt("old", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The key is cast because SQLite never treats text and a blob as equal, and the keys are
    // stored as blobs. ABORT undoes only the refused INSERT, so undoing the rest of the batch is
    // left to Save.
    Sql(dbPath(), "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = CAST('poison' AS BLOB) "
                  "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");

    // The batch mixes a deletion with keys set before and after the refused one, so losing any
    // part of it shows up in the final checks.
    PlayerPrefs::DeleteKey("old");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("poison", 2);
    PlayerPrefs::SetInt("z", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log().CountContaining(LogType::Error, "refused by test"), 1) << log().Dump();
    EXPECT_EQ(log().CountContaining(LogType::Error, dbPath()), 1) << log().Dump();

    // This second connection can only write if the failed Save has let go of its lock on the
    // database.
    Sql(dbPath(), "DROP TRIGGER refuse");
    // Nothing is set again before this call, so it can succeed in full only if the failed Save
    // kept all of its pending changes.
    EXPECT_TRUE(PlayerPrefs::Save()) << log().Dump();
    RestartRuntime();
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("poison"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("z"), 3);
}

// Same refusal as above, but without a second attempt: the restart throws away what is in memory,
// so the checks see only what is in the file.
TEST_F(PlayerPrefsFileFaultTest, AFailedSaveLeavesTheFileAtItsLastCommit)
{
    PlayerPrefs::SetInt("old", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Sql(dbPath(), "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = CAST('poison' AS BLOB) "
                  "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
    PlayerPrefs::DeleteKey("old");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("poison", 2);
    EXPECT_FALSE(PlayerPrefs::Save());

    // The trigger is still in place, so a save attempted during shutdown would be refused as well.
    RestartRuntime();
    // The deletion of old and the new value of a did not trip the trigger themselves, yet neither
    // may reach the file, because a Save is applied as a whole or not at all.
    EXPECT_EQ(PlayerPrefs::GetInt("old"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

} // namespace
