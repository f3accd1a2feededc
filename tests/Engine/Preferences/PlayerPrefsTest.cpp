/*
 * Drives the static PlayerPrefs store against a real SQLite file in a per-test data folder. The
 * usual path is to set values in memory, commit them with Save, restart the runtime and read back,
 * so that an answer after the restart has to come from disk. Reads mostly pass a default that
 * differs from the expected value, which keeps a lost key from passing as a hit. Two tests go
 * round the API: one compares the raw bytes of the database files, the other edits a row through
 * its own SQLite connection.
 */
#include "Engine/Preferences/PlayerPrefs.h"

#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using Engine::LogType;
using Engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public Testing::EngineTest {
protected:
    // Saves, then starts over as a new process would: only what reached the file survives.
    void SaveAndRestart()
    {
        // A fatal assertion leaves only this helper. If Save fails, the restart is skipped but the
        // calling test carries on, so the failures after it are consequences of this one.
        ASSERT_TRUE(PlayerPrefs::Save()) << log().Dump();
        RestartRuntime();
    }
};

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveSaveAndRestart)
{
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not be an int expression. The value is the lowest int32_t, which a store that lost the
    // sign or narrowed the range would change.
    PlayerPrefs::SetInt("coins", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("Language", "Français");
    SaveAndRestart();

    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 7), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("Language", "x"), "Français");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(PlayerPrefsTest, NothingReachesTheFileWithoutSave)
{
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 2);
    // The delete is as pending as the write above: it hides the key in memory, while the row stays
    // in the file until a Save.
    PlayerPrefs::DeleteKey("saved");
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 2) << "writes are visible at once in memory";
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    // Restarting without Save drops both pending changes, so "unsaved" is gone and "saved" is back
    // with its committed 1.
    RestartRuntime();

    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault)
{
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 3.5f);
    PlayerPrefs::SetString("s", "3");
    // The restart sits at the end of the body, so pass 0 reads values that are still in memory and
    // pass 1 reads the same values loaded from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reload");
        // No conversion takes place between types: the int 3 does not come back as 3.0f, and
        // further down the string "3" is not parsed into an int.
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        SaveAndRestart();
    }
}

TEST_F(PlayerPrefsTest, WritingAgainReplacesTheValueWhateverItsType)
{
    PlayerPrefs::SetString("k", "text");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The file already holds a text row for this key, so the save must replace both value and
    // type. A second row or a leftover type would show up in the two reads after the restart.
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
    SaveAndRestart();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");

    PlayerPrefs::SetFloat("k", 1.5f);
    SaveAndRestart();
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -9), -9);
}

TEST_F(PlayerPrefsTest, KeysAreCaseSensitiveAndExact)
{
    PlayerPrefs::SetInt("Coins", 1);
    PlayerPrefs::SetInt("coins", 2);
    // The trailing space makes this a third key. Trimming or case folding would merge it with its
    // neighbours, and the later write would overwrite the earlier one.
    PlayerPrefs::SetInt("coins ", 3);
    SaveAndRestart();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("coins "), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
}

TEST_F(PlayerPrefsTest, FloatsKeepTheirBitPattern)
{
    const float cases[] = {
        0.0f,
        -0.0f,
        1.0f / 3.0f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(0x7fc00001u), // quiet NaN with a payload
        std::bit_cast<float>(0xffbfffffu), // negative NaN, all payload bits
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        PlayerPrefs::SetFloat(fmt::format("f{}", i), cases[i]);
    SaveAndRestart();
    // Bits are compared because float equality fails both ways here: a NaN never equals itself,
    // and -0.0f equals 0.0f, so a lost sign would go unnoticed.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(fmt::format("f{}", i), 42.0f)),
                  std::bit_cast<uint32_t>(cases[i]))
            << "case " << i;
}

// A game writes its whole state at quit; what the file already holds must not cost a commit,
// yet a float is compared by its bits, so -0 over 0 or another NaN payload still lands.
TEST_F(PlayerPrefsTest, RewritingWhatTheFileHoldsCommitsNothingButAnyOtherFloatBitsDo)
{
    const float quietNaN = std::bit_cast<float>(0x7fc00001u);
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::SetFloat("nan", quietNaN);
    PlayerPrefs::SetString("name", "ann");
    SaveAndRestart();
    const std::string file = dataDir() + "/prefs.sqlite3";
    // With a write-ahead log, a commit can land in the "-wal" file and leave the main file as it
    // was, so both are read. The error_code overload keeps exists from throwing.
    auto snapshot = [&] {
        std::error_code ec;
        const bool log = std::filesystem::exists(file + "-wal", ec);
        return Testing::ReadFile(file) + (log ? Testing::ReadFile(file + "-wal") : std::string());
    };
    const std::string before = snapshot();

    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::SetFloat("nan", quietNaN);
    PlayerPrefs::SetString("name", "ann");
    ASSERT_TRUE(PlayerPrefs::Save()) << log().Dump();
    // EXPECT_TRUE on the comparison, rather than EXPECT_EQ, keeps two binary files out of the
    // failure message.
    EXPECT_TRUE(snapshot() == before) << "an unchanged rewrite reached the file";

    // Comparing by value would get both of these wrong: -0.0f equals the stored 0.0f and would be
    // skipped, while a NaN differs even from itself and would be rewritten at every save.
    PlayerPrefs::SetFloat("zero", -0.0f);
    PlayerPrefs::SetFloat("nan", std::bit_cast<float>(0x7fc00002u));
    SaveAndRestart();
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("zero", 1.0f)), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("nan")), 0x7fc00002u);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

TEST_F(PlayerPrefsTest, StringsAndKeysOfAnyContentRoundTrip)
{
    using namespace std::string_literals;
    // The s suffix matters for the entries with a NUL inside. As a plain literal, "a\0b\0" would
    // become the string "a", because construction from a char pointer stops at the first NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"nul inside", "a\0b\0"s},
        {"\0key with nul"s, "v"},
        {"", "empty key"},
        {"utf8 ключ 鍵", "Ünïcödé ✓ 😀"},
        {"quote'; DROP TABLE prefs; --", "\"); DELETE FROM prefs; --"},
        {"long", std::string(100000, 'x') + "end"},
        {"not utf8", "\xff\xfe\x80"},
    };
    for (const auto& [key, value] : cases)
        PlayerPrefs::SetString(key, value);
    SaveAndRestart();
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("key with nul")) << "a NUL in a key is part of the key";
}

TEST_F(PlayerPrefsTest, ManyKeysSharingTheirFirstBytesOrShorterThanThoseAllSave)
{
    // Save orders keys by their first eight bytes before comparing the rest: keys that tie there,
    // end inside them, or differ only by a trailing NUL or a byte above 0x7f must all land.
    using namespace std::string_literals;
    // The stems hit the edges of an eight-byte prefix: "a" and "a\0" look alike once padded with
    // zeros, "abcdefgh" fills the prefix so that all its suffixed keys tie, and "\xff" sorts
    // differently for signed and unsigned chars.
    const std::string stems[] = {""s, "a"s, "a\0"s, "ab"s, "ab\0"s, "abcdefgh"s, "abcdefgh\0"s, "\xff"s, "\x7f\xff"s};
    std::vector<std::string> keys;
    for (const std::string& stem : stems) {
        keys.push_back(stem);
        // Each stem gives itself and 40 numbered keys, so the nine stems make 369 distinct keys.
        // Numbers not divisible by three also end in the byte 0x80: "ab" yields "ab0", "ab1\x80",
        // "ab2\x80", "ab3" and so on.
        for (int i = 0; i < 40; ++i)
            keys.push_back(stem + std::to_string(i) + (i % 3 ? "\x80" : ""));
    }
    // The value is the key's own index, so a row stored under the wrong key shows up as a wrong
    // number and a lost row as -1.
    for (size_t i = 0; i < keys.size(); ++i)
        PlayerPrefs::SetInt(keys[i], static_cast<int32_t>(i));
    SaveAndRestart();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<int32_t>(i)) << "key " << i;
}

TEST_F(PlayerPrefsTest, DeletesAreCommittedBySave)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    SaveAndRestart();

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that exists nowhere must neither fail the save nor disturb the other rows.
    PlayerPrefs::DeleteKey("never there");
    SaveAndRestart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // One save has to carry both the clearing and the later write, in that order. Applied the
    // other way round, "after" would be wiped together with "b" and "c".
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("after", 4);
    SaveAndRestart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 4) << "a write after DeleteAll survives it";
}

TEST_F(PlayerPrefsTest, SetThenDeleteBeforeSaveLeavesTheFileUntouched)
{
    PlayerPrefs::SetInt("k", 1);
    SaveAndRestart();
    // The last operation on a key decides. "k" has a row in the file, so its delete must still
    // remove that row although a newer value was pending; "new" has none, so its set and delete
    // cancel out.
    PlayerPrefs::SetInt("k", 2);
    PlayerPrefs::DeleteKey("k");
    PlayerPrefs::SetInt("new", 1);
    PlayerPrefs::DeleteKey("new");
    SaveAndRestart();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));
}

TEST_F(PlayerPrefsTest, ANewRuntimeStartsCleanFromTheCurrentDataFolder)
{
    Testing::TempDir other;
    PlayerPrefs::SetInt("here", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("pending", 1);

    RestartRuntime();
    // The folder is switched after the restart and before the first PlayerPrefs call of the new
    // runtime, so the store opens in the new place.
    Engine::Application::SetPersistentDataPath(other.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));
    EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
    EXPECT_EQ(PlayerPrefs::databasePath(), other.path() + "/prefs.sqlite3");
    PlayerPrefs::SetInt("there", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    // This restart goes back to the fixture's own data folder, where "here" was committed. The
    // write made in the other folder must not follow.
    RestartRuntime();
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("there"));
}

// A row this program would never write (edited by hand, or by a newer version) is reported and
// skipped; the rest of the store loads and the row stays in the file.
TEST_F(PlayerPrefsTest, AnUnreadableRowIsLoggedAndSkipped)
{
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::SetInt("bad", 2);
    SaveAndRestart();
    const std::string path = dataDir() + "/prefs.sqlite3";
    // The row is changed after the restart but before the first read, so the load behind that read
    // meets the edited value. Any PlayerPrefs call placed above this point could load the good row
    // instead.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Keys are stored as blobs, and in SQLite a text value never equals a blob. Without the CAST
    // the update would succeed but match no row, which is what the check for exactly one change
    // guards against.
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE prefs SET value = 'two' WHERE key = CAST('bad' AS BLOB)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);

    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    ASSERT_EQ(log().Count(LogType::Error), 1) << log().Dump();
    EXPECT_EQ(log().CountContaining(LogType::Error, fmt::format("'{}'", path)), 1);
    EXPECT_EQ(log().CountContaining(LogType::Error, "key 'bad'"), 1);
    // A single bad row does not cost the store its persistence.
    EXPECT_TRUE(PlayerPrefs::persistent());
}

} // namespace
