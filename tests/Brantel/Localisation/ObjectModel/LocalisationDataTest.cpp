/*
 * Checks the in-memory localisation table: languages, entries, lookups, merging, cloning and its
 * self-check. A table keeps its entries in an ordered list and in a dictionary by key, and an
 * entry holds one optional text per language, in the order of the languages. Changes to languages
 * or entries must keep these in step, so most tests end with InternalVerifyState, which returns
 * nothing for a sound table and otherwise a message. MakeTable builds the starting tables for most
 * of them.
 */
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "support/EngineTest.h"

using Brantel::Localisation::ObjectModel::LocalisationData;
using Brantel::Localisation::ObjectModel::LocalisationEntry;

namespace {

class LocalisationDataTest : public Testing::EngineTest {};

/// A table with the given languages and entries (texts in language order; none = absent).
std::unique_ptr<LocalisationData>
MakeTable(const std::vector<std::string>& languages,
          const std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>>& entries)
{
    auto table = std::make_unique<LocalisationData>();
    // Languages go in before entries so that AddEntry gives an entry a slot for each of them. With
    // no languages given, the first AddEntry would bring in English by itself.
    for (const std::string& language : languages)
        table->AddLanguage(language);
    for (const auto& [key, texts] : entries) {
        LocalisationEntry& entry = table->AddEntry(key);
        // There may be fewer texts than languages, and the remaining slots stay absent. More texts
        // than languages would index past the end of the vector.
        for (size_t i = 0; i < texts.size(); ++i)
            entry.Languages[i] = texts[i];
    }
    return table;
}

TEST_F(LocalisationDataTest, LanguagesKeepEveryEntryInStep)
{
    auto table = MakeTable({"English", "French"}, {{"Ok", {"Ok", "D'accord"}}, {"No", {"No", "Non"}}});
    // The code "xx" is ignored because French is already there, added by MakeTable without a code.
    EXPECT_EQ(table->AddLanguage("French", "xx").Code, "") << "an existing language is returned unchanged";
    EXPECT_EQ(table->AddLanguage("German", "de").Code, "de");
    EXPECT_EQ(table->GetLanguageNames(), (std::vector<std::string>{"English", "French", "German"}));
    // Adding German widens entries that already exist, and the new slot holds no text.
    EXPECT_EQ(table->GetEntry("Ok")->Languages.size(), 3u);
    EXPECT_FALSE(table->GetText("Ok", "German").has_value());

    table->RemoveLanguage("English");
    // Removing English moves French from index 1 to 0, and the texts have to move along with it.
    // An index kept from before a removal may therefore point at another language.
    EXPECT_EQ(table->GetLanguageIndex("French"), 0);
    EXPECT_EQ(table->GetLanguageIndex("English"), -1);
    EXPECT_EQ(table->GetText("Ok", "French"), "D'accord");
    EXPECT_EQ(table->GetText("No", 0), "Non");
    // Removing an unknown name changes nothing, so French and German remain.
    table->RemoveLanguage("Klingon");
    EXPECT_EQ(table->Languages.size(), 2u);
    EXPECT_EQ(table->InternalVerifyState(), std::nullopt);
}

TEST_F(LocalisationDataTest, EntriesAndLookups)
{
    LocalisationData table;
    LocalisationEntry& ok = table.AddEntry("Ok");
    ASSERT_EQ(table.Languages.size(), 1u) << "a table without languages starts with English";
    EXPECT_EQ(table.Languages[0].Name, "English");
    EXPECT_EQ(table.Languages[0].Code, "en");
    ok.Languages[0] = "Ok";
    EXPECT_EQ(&table.AddEntry("Ok"), &ok) << "an existing key is reused";
    table.AddEntry("ok");
    EXPECT_EQ(table.Entries.size(), 2u) << "keys are case-sensitive";

    // A row is looked up by name and by index, and both must give the same answer. Without a
    // language the lookup by name is skipped, which lets the last row try the negative index
    // alone.
    struct Lookup {
        const char* key;
        std::optional<std::string> language;
        int32_t index;
        std::optional<std::string> expected;
    };
    const Lookup lookups[] = {
        {"Ok", "English", 0, "Ok"},
        {"ok", "English", 0, std::nullopt}, // present but not translated
        {"Missing", "English", 0, std::nullopt},
        {"Ok", "French", 5, std::nullopt}, // unknown language / index outside the languages
        {"Ok", std::nullopt, -1, std::nullopt},
    };
    for (const Lookup& l : lookups) {
        if (l.language) {
            EXPECT_EQ(table.GetText(l.key, *l.language), l.expected) << l.key << " " << *l.language;
        }
        EXPECT_EQ(table.GetText(l.key, l.index), l.expected) << l.key << " " << l.index;
    }

    // Removal is case-sensitive too, so "ok" stays.
    table.RemoveEntry("Ok");
    EXPECT_FALSE(table.ContainsEntry("Ok"));
    EXPECT_TRUE(table.ContainsEntry("ok"));
    table.ClearEntries();
    // Clearing has to empty the list and the dictionary together; a key left in either would break
    // the self-check below.
    EXPECT_TRUE(table.Entries.empty());
    EXPECT_TRUE(table.EntriesDictionary.empty());
    EXPECT_EQ(table.InternalVerifyState(), std::nullopt);
}

// The self-check looks at the entries before it compares the two counts. Erasing B from the
// dictionary also makes the counts differ, 2 against 1, yet the message names B.
TEST_F(LocalisationDataTest, VerifyStateNamesTheFirstBrokenInvariant)
{
    struct Case {
        const char* name;
        std::function<void(LocalisationData&)> breakIt;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"intact", [](LocalisationData&) {}, std::nullopt},
        {"key missing from index", [](LocalisationData& t) { t.EntriesDictionary.erase("B"); },
         "Missing B from dictionary"},
        {"texts short", [](LocalisationData& t) { t.Entries[0]->Languages.pop_back(); }, "Missing languages from A"},
        {"stray index entry",
         [](LocalisationData& t) { t.EntriesDictionary["Z"] = std::make_shared<LocalisationEntry>("Z"); },
         "Counts different - 2 different from 3"},
        {"entries before counts",
         [](LocalisationData& t) {
             // Breaks two rules at once: the stray key makes the counts 2 and 3, and B gets three
             // texts for two languages. The message about B must win. It speaks of missing
             // languages although B has one too many, so the check is for a differing number, not
             // just a smaller one.
             t.EntriesDictionary["Z"] = std::make_shared<LocalisationEntry>("Z");
             t.Entries[1]->Languages.push_back("extra");
         },
         "Missing languages from B"},
        {"index rebuilt",
         [](LocalisationData& t) {
             // Emptying the dictionary alone would be reported; PopulateDictionary fills it again
             // from the list.
             t.EntriesDictionary.clear();
             t.PopulateDictionary();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case damages its table, so it gets a new one. The absent text of B is no fault,
        // because its slot is there.
        auto table = MakeTable({"English", "French"}, {{"A", {"a", "a"}}, {"B", {"b", std::nullopt}}});
        c.breakIt(*table);
        EXPECT_EQ(table->InternalVerifyState(), c.expected) << c.name;
    }
}

TEST_F(LocalisationDataTest, MergeOverridesKeyByKeyAndLanguageByLanguage)
{
    auto framework =
        MakeTable({"English", "French"},
                  {{"Ok", {"Ok", "D'accord"}}, {"Cancel", {"Cancel", "Annuler"}}, {"Yes", {"Yes", "Oui"}}});
    auto game =
        MakeTable({"English", "German"},
                  {{"Ok", {"Okay", std::nullopt}}, {"Title", {"Colours", "Farben"}}, {"Yes", {std::nullopt, "Ja"}}});
    // MakeTable passes names without codes, so the code is set by hand to see whether Merge
    // carries it over.
    game->Languages[1].Code = "de";
    framework->Merge(*game);

    EXPECT_EQ(framework->GetLanguageNames(), (std::vector<std::string>{"English", "French", "German"}));
    EXPECT_EQ(framework->GetLanguage("German")->Code, "de");
    struct Expect {
        const char* key;
        const char* language;
        std::optional<std::string> text;
    };
    // A key in both tables takes the game's text in the languages the game has, absent ones
    // included, and keeps its own in the others. "Yes" thus loses its English text, keeps Oui and
    // gains Ja. "Cancel", unknown to the game, keeps its texts and gets an empty German slot.
    const Expect expected[] = {
        {"Ok", "English", "Okay"},          {"Ok", "French", "D'accord"},
        {"Ok", "German", std::nullopt},     {"Cancel", "English", "Cancel"},
        {"Cancel", "German", std::nullopt}, {"Title", "English", "Colours"},
        {"Title", "French", std::nullopt},  {"Title", "German", "Farben"},
        {"Yes", "English", std::nullopt}, // the game's absent text overrides too
        {"Yes", "French", "Oui"},           {"Yes", "German", "Ja"},
    };
    for (const Expect& e : expected)
        EXPECT_EQ(framework->GetText(e.key, e.language), e.text) << e.key << " " << e.language;
    ASSERT_EQ(framework->Entries.size(), 4u);
    // New keys go behind the existing ones, so "Title" follows the three framework entries at
    // index 3.
    EXPECT_EQ(framework->Entries[3]->Key, "Title");
    EXPECT_EQ(framework->InternalVerifyState(), std::nullopt);
}

TEST_F(LocalisationDataTest, CloneIsIndependent)
{
    auto table = MakeTable({"English"}, {{"Ok", {"Ok"}}});
    auto copy = table->Clone();
    // Entries are reached through pointers, so a copy that shared them would change the original's
    // text here as well.
    copy->GetEntry("Ok")->Languages[0] = "Changed";
    copy->AddLanguage("French");
    EXPECT_EQ(table->GetText("Ok", "English"), "Ok");
    EXPECT_EQ(table->Languages.size(), 1u);
    EXPECT_EQ(copy->InternalVerifyState(), std::nullopt);
}

} // namespace
