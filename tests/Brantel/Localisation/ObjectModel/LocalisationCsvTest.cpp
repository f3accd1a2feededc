/*
 * Exercises the comma-separated form of localisation tables in both directions. CsvRecordReader is
 * tried alone first, on how it splits text into records and which line it reports for a record.
 * The later tests go through LocalisationData: a table is written and read back, then tables are
 * loaded from text, files and a stream, with different encodings. Failed loads and writes are
 * judged by their result together with the fixture's captured log, so a test that checks several
 * failures clears the log between them. Files live in the fixture's data folder.
 */
#include "Brantel/Localisation/ObjectModel/CsvRecordReader.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <sstream>

using Brantel::Localisation::ObjectModel::CsvRecordReader;
using Brantel::Localisation::ObjectModel::LocalisationData;

namespace {

class LocalisationCsvTest : public Testing::EngineTest {
protected:
    // The joined string serves both as the file's path and as part of the error messages expected
    // below, so both uses must go through here to stay identical.
    std::string PathOf(const std::string& name) const { return dataDir() + "/" + name; }
};

using Records = std::vector<std::vector<std::string>>;

// Drains the reader until Next returns false. An empty result means that the text held no record,
// as for text made of line ends alone.
Records ReadAll(std::string_view text)
{
    CsvRecordReader reader(text);
    Records records;
    std::vector<std::string> fields;
    // The same vector is passed to Next again and again, so push_back has to copy it. Next must
    // also drop the old fields: after a, b a one-field record has to come out as c alone, not as
    // c, b.
    while (reader.Next(fields))
        records.push_back(fields);
    return records;
}

TEST_F(LocalisationCsvTest, SplitsRecordsAndFields)
{
    // Several texts stop without a line end, because the last record must come out then too. A
    // doubled quote inside a quoted field stands for one, with either quote character. An empty
    // field counts before or between commas but not after the last one, so a,,b has three fields
    // and a,b, has two.
    const std::pair<std::string, Records> cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\n\r\n\nc,d\r", {{"a", "b"}, {"c", "d"}}}, // CR LF and blank lines give no record
        {"a,,b", {{"a", "", "b"}}}, // commas meeting give an empty field
        {"a,b,\nc", {{"a", "b"}, {"c"}}}, // a comma before the end adds nothing
        {",a", {{"", "a"}}},
        {"\"a,b\",\"say \"\"hi\"\"\"", {{"a,b", "say \"hi\""}}},
        {"'it''s',\"two\nlines\"\nx", {{"it's", "two\nlines"}, {"x"}}},
        {"\"ab\"cd,e", {{"ab", "cd", "e"}}}, // after the closing quote: a further field
        {"\"ab\"'c'd\",'e'", {{"ab", "'c'd\"", "e"}}}, // ... and a plain one
        {"a\"b,c'd", {{"a\"b", "c'd"}}}, // quotes inside plain fields are characters
        {" a , b ", {{" a ", " b "}}}, // nothing is trimmed
        {"\"unterminated, to the end\nstill", {{"unterminated, to the end\nstill"}}},
        {"", {}},
        {"\n\r\n", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadAll(text), expected) << text;
}

TEST_F(LocalisationCsvTest, RecordLinesCountLineEndsInsideQuotes)
{
    CsvRecordReader reader("KEY,English\r\n\r\n\"a\",\"one\r\ntwo\"\n\nb,x\n");
    std::vector<std::string> fields;
    std::vector<size_t> lines;
    // RecordLine refers to the record that Next has just returned, and gives the line where it
    // starts, counted from 1.
    while (reader.Next(fields))
        lines.push_back(reader.RecordLine());
    EXPECT_EQ(lines, (std::vector<size_t>{1, 3, 6}));
}

TEST_F(LocalisationCsvTest, WritesTheExchangeFormat)
{
    LocalisationData table;
    table.AddLanguage("English", "en");
    table.AddLanguage("French", "fr");
    // The two texts replace the entry's whole vector, so their number and order must match the
    // languages added above: English, then French.
    auto set = [&](const std::string& key, std::string en, std::string fr, std::string description = "") {
        auto& entry = table.AddEntry(key);
        entry.Languages = {std::move(en), std::move(fr)};
        entry.Description = std::move(description);
    };
    set("Plain", "Hello", "Bonjour", "not written");
    set("Say \"hi\"", "a, b", "line\nbreak");
    set("Quote", "say \"hi\"", "'apostrophe first");
    set("Empty", "", "carriage\rreturn");

    ASSERT_TRUE(table.WriteCsv(PathOf("out.csv")));
    // The header has KEY bare and the language names quoted, and keys are quoted even when plain.
    // A text gets quotes where the reader would otherwise misread it: for a comma, quote, line
    // feed or carriage return inside it, or an apostrophe at its start. An empty text becomes ""
    // because a bare empty field at the end of a record is dropped on reading, which would turn it
    // into an absent text.
    EXPECT_EQ(Testing::ReadFile(PathOf("out.csv")), "KEY,\"English\",\"French\"\n"
                                                    "\"Plain\",Hello,Bonjour\n"
                                                    "\"Say \"\"hi\"\"\",\"a, b\",\"line\nbreak\"\n"
                                                    "\"Quote\",\"say \"\"hi\"\"\",\"'apostrophe first\"\n"
                                                    "\"Empty\",\"\",\"carriage\rreturn\"\n");
    EXPECT_FALSE(std::filesystem::exists(PathOf("out.csv.tmp")));

    // Everything written reads back as it was.
    auto back = LocalisationData::LoadCsv(PathOf("out.csv"));
    ASSERT_TRUE(back) << log().Dump();
    EXPECT_EQ(back->GetLanguageNames(), table.GetLanguageNames());
    ASSERT_EQ(back->Entries.size(), table.Entries.size());
    for (size_t i = 0; i < table.Entries.size(); ++i) {
        // Descriptions are not compared, since the file has no column for them.
        EXPECT_EQ(back->Entries[i]->Key, table.Entries[i]->Key);
        EXPECT_EQ(back->Entries[i]->Languages, table.Entries[i]->Languages) << table.Entries[i]->Key;
    }
    EXPECT_EQ(back->InternalVerifyState(), std::nullopt);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(LocalisationCsvTest, AMissingTextFailsTheWriteAndKeepsTheOldFile)
{
    Testing::WriteFile(PathOf("old.csv"), "KEY,\"English\"\n\"Ok\",Ok\n");
    LocalisationData table;
    table.AddLanguage("English");
    table.AddLanguage("French");
    // The French slot stays absent, which differs from an empty text: an empty one is written as
    // "", an absent one stops the write.
    table.AddEntry("Ok").Languages[0] = "Ok";
    EXPECT_FALSE(table.WriteCsv(PathOf("old.csv")));
    EXPECT_EQ(log().Count(Engine::LogType::Error,
                          "An error occurred writing the csv file: the text of \"Ok\" in French is missing"),
              1)
        << log().Dump();
    // The earlier content must survive byte for byte, so the target may not be touched before the
    // table is known to be writable.
    EXPECT_EQ(Testing::ReadFile(PathOf("old.csv")), "KEY,\"English\"\n\"Ok\",Ok\n");

    // With the gap filled, the missing folder is the one reason left for the next write to fail.
    table.GetEntry("Ok")->Languages[1] = "D'accord";
    EXPECT_FALSE(table.WriteCsv(PathOf("no/such/folder/t.csv")));
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "An error occurred writing the csv file: cannot open " +
                                                                PathOf("no/such/folder/t.csv")),
              1)
        << log().Dump();
}

TEST_F(LocalisationCsvTest, ReadsTablesFromTranslators)
{
    // A UTF-8 byte order mark comes first and must not become part of the KEY column's name.
    // Quoting is mixed on purpose: bare, double-quoted and apostrophe-quoted fields are accepted
    // in one table, and the apostrophe inside D'accord is an ordinary character.
    const std::string text = "\xEF\xBB\xBFKEY,English,\"French\"\r\n"
                             "Ok,Ok,D'accord\r\n"
                             "\r\n"
                             "'Yes',Yes\r\n"
                             "Ok,Okay,\"D'accord, oui\"\r\n";
    auto table = LocalisationData::LoadCsvText(text, "t.csv");
    ASSERT_TRUE(table) << log().Dump();
    EXPECT_EQ(table->GetLanguageNames(), (std::vector<std::string>{"English", "French"}));
    // The header carries names without codes, so a loaded language has an empty code.
    EXPECT_EQ(table->Languages[1].Code, "");
    ASSERT_EQ(table->Entries.size(), 2u);
    EXPECT_EQ(table->GetText("Ok", "English"), "Okay") << "a later line for a key overwrites the earlier texts";
    EXPECT_EQ(table->GetText("Ok", "French"), "D'accord, oui");
    EXPECT_EQ(table->GetText("Yes", "English"), "Yes");
    EXPECT_FALSE(table->GetText("Yes", "French").has_value()) << "a short record leaves the rest absent";
    // The absent French text of "Yes" still needs its slot, or this check would report missing
    // languages for that entry.
    EXPECT_EQ(table->InternalVerifyState(), std::nullopt);
}

TEST_F(LocalisationCsvTest, HonoursUtf16ByteOrderMarks)
{
    // A hex escape takes in as many hex digits as follow it. It ends properly here because t and
    // the quote are not hex digits; a letter from a to f in that place would be swallowed.
    const std::string utf8 = "KEY,French\n\"Caf\xC3\xA9\",\"\xC3\xA9t\xC3\xA9\"\n";
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    const std::u16string units = u"KEY,French\n\"Caf\u00e9\",\"\u00e9t\u00e9\"\n";
    // Splits a 16-bit unit into two bytes, low byte first for little and high byte first for big.
    // The unit 0x00E9 becomes E9 00 in one and 00 E9 in the other.
    for (char16_t u : units) {
        little += static_cast<char>(u & 0xFF);
        little += static_cast<char>(u >> 8);
        big += static_cast<char>(u >> 8);
        big += static_cast<char>(u & 0xFF);
    }
    for (const std::string& bytes : {little, big}) {
        Testing::WriteFile(PathOf("utf16.csv"), bytes);
        auto table = LocalisationData::LoadCsv(PathOf("utf16.csv"));
        ASSERT_TRUE(table) << log().Dump();
        EXPECT_EQ(table->GetText("Caf\xC3\xA9", "French"), "\xC3\xA9t\xC3\xA9");
    }
    auto fromUtf8 = LocalisationData::LoadCsvText(utf8, "utf8.csv");
    ASSERT_TRUE(fromUtf8);
    EXPECT_EQ(fromUtf8->GetText("Caf\xC3\xA9", "French"), "\xC3\xA9t\xC3\xA9");
}

TEST_F(LocalisationCsvTest, BadTablesAreRejectedWithAClearMessage)
{
    struct Case {
        const char* text;
        Engine::LogType type;
        const char* message;
    };
    const Case cases[] = {
        {"KEY\nOk,Ok\n", Engine::LogType::Warning, "File should contain at least 2 columns (KEY,<Language>"},
        {"", Engine::LogType::Warning, "File should contain at least 2 columns (KEY,<Language>"},
        {"KEY,English\nOk,Ok\n\n\"Two\nlines\",x\nBad,a,b\n", Engine::LogType::Error,
         "An error occurred loading the csv file: bad.csv, line 6: \"Bad\" has 2 texts but the table has 1 languages"},
    };
    for (const Case& c : cases) {
        log().Clear();
        EXPECT_EQ(LocalisationData::LoadCsvText(c.text, "bad.csv"), nullptr) << c.text;
        EXPECT_EQ(log().Count(c.type, c.message), 1) << log().Dump();
        // Together with the count above, this shows that the expected message is the sole one
        // logged for the text.
        EXPECT_EQ(log().entries().size(), 1u) << log().Dump();
    }

    log().Clear();
    EXPECT_EQ(LocalisationData::LoadCsv(PathOf("missing.csv")), nullptr);
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error,
                                    "An error occurred loading the csv file: cannot open " + PathOf("missing.csv")),
              1)
        << log().Dump();

    std::istringstream stream("KEY,English\nOk,Ok\n");
    auto table = LocalisationData::LoadCsv(stream);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetText("Ok", "English"), "Ok");
}

} // namespace
