/*
 * Drives the static GlobalLocalisation class through language choice, table merging, language
 * changes and text lookups. All tests but the last fill the fixture's fake tables and, where
 * needed, a configuration, let a call load them, and read back languages, texts, stored
 * preferences or queued messages. Loading is lazy and its result is kept between calls, so tables,
 * configuration and device language must be in place before the first call that loads, or Reload
 * must follow the change. The last test does without the doubles and reads the framework's own
 * table from disk.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Resources.h"
#include "LocalisationTestSupport.h"

using Brantel::Localisation::GlobalLocalisation;
using Brantel::Preferences::PreferencesFactory;
using LocalisationTesting::LocalisationTest;
using LocalisationTesting::MakeTable;

namespace {

class GlobalLocalisationTest : public LocalisationTest {};

// The rows pin down the order of choice: a stored language if it is supported, then the device
// language, then the first supported one, and "English" when there are no tables at all. With
// French on the device and {"German"} as the table, the result is "German".
TEST_F(GlobalLocalisationTest, FirstStartChoosesTheLanguage)
{
    struct Scenario {
        const char* name;
        const char* device;
        std::optional<std::string> stored;
        std::vector<std::string> defaultLanguages; // framework table; empty = none
        std::vector<std::string> gameLanguages; // game table; empty = none
        std::vector<std::string> configured; // configuration's supported languages
        std::string expected;
        std::vector<std::string> expectedSupported;
    };
    // Two rows are easy to misread. "ChineseTraditional" has no exact match in its table, so it is
    // mapped to "Chinese(Traditional)". In "supported languages are the game table's" the
    // framework table does hold French, but the game table lists English alone, so a French device
    // still gets English.
    const Scenario scenarios[] = {
        {"French device, English and French tables",
         "French",
         std::nullopt,
         {},
         {"English", "French"},
         {},
         "French",
         {"English", "French"}},
        {"French device, English and German only",
         "French",
         std::nullopt,
         {},
         {"English", "German"},
         {},
         "English",
         {"English", "German"}},
        {"German-only table", "French", std::nullopt, {}, {"German"}, {}, "German", {"German"}},
        {"stored choice beats the device",
         "French",
         "German",
         {},
         {"English", "French", "German"},
         {},
         "German",
         {"English", "French", "German"}},
        {"unusable stored choice falls back to the device",
         "French",
         "Italian",
         {},
         {"English", "French"},
         {},
         "French",
         {"English", "French"}},
        {"platform names match exactly",
         "ChineseSimplified",
         std::nullopt,
         {},
         {"English", "ChineseSimplified"},
         {},
         "ChineseSimplified",
         {"English", "ChineseSimplified"}},
        {"platform name to the known table name",
         "ChineseTraditional",
         std::nullopt,
         {},
         {"English", "Chinese(Simplified)", "Chinese(Traditional)"},
         {},
         "Chinese(Traditional)",
         {"English", "Chinese(Simplified)", "Chinese(Traditional)"}},
        {"unknown device language",
         "Unknown",
         std::nullopt,
         {},
         {"German", "French"},
         {},
         "German",
         {"German", "French"}},
        {"supported languages are the game table's",
         "French",
         std::nullopt,
         {"English", "French"},
         {"English"},
         {},
         "English",
         {"English"}},
        {"framework table only",
         "French",
         std::nullopt,
         {"English", "French"},
         {},
         {},
         "French",
         {"English", "French"}},
        {"configured languages in configured order",
         "Spanish",
         std::nullopt,
         {},
         {"English", "French", "German"},
         {"German", "English"},
         "German",
         {"German", "English"}},
        {"no tables at all", "French", std::nullopt, {}, {}, {}, "English", {"English"}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // GlobalLocalisation keeps its state in statics, so without a restart the next row would
        // find a language already chosen. The restart also drops the doubles, which is why
        // InstallServices has to come after it.
        RestartRuntime();
        InstallServices();
        // These members belong to the fixture and outlive the restart, so they are emptied by
        // hand.
        tables.clear();
        queued.clear();
        configuration.reset();
        Engine::Application::SetSystemLanguage(s.device);
        if (s.stored)
            PreferencesFactory::SetString("Language", *s.stored);
        if (!s.defaultLanguages.empty())
            AddResourceTable("Default/Localisation", s.defaultLanguages, {});
        if (!s.gameLanguages.empty())
            AddResourceTable("Localisation", s.gameLanguages, {});
        if (!s.configured.empty()) {
            configuration = std::make_unique<LocalisationTesting::LocalisationConfiguration>();
            configuration->SupportedLanguages = s.configured;
        }

        // Language() does not trigger loading, so it must be read before SupportedLanguages(),
        // which does.
        EXPECT_FALSE(GlobalLocalisation::Language().has_value()) << "nothing loads before first use";
        EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), s.expectedSupported);
        EXPECT_EQ(GlobalLocalisation::Language(), s.expected);
        // The index counts positions in the loaded table, not in the supported list. In the
        // configured row German comes first in {"German", "English"} but third in the table, so
        // the index is 2.
        EXPECT_EQ(GlobalLocalisation::LanguageIndex(),
                  GlobalLocalisation::LocalisationData()->GetLanguageIndex(s.expected));
        EXPECT_EQ(PreferencesFactory::GetString("Language"), s.expected);
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0], (std::pair<std::string, std::string>(s.expected, "")));
    }
}

// The game table overrides the framework's per key and per language: "Ok" turns into "Okay" in
// English while the French "D'accord" stays, "Cancel" survives and "Title" is added. The device
// asks for French to show that a language held by the framework table alone is not picked.
TEST_F(GlobalLocalisationTest, MergedTablesOverrideKeyByKey)
{
    AddResourceTable("Default/Localisation", {"English", "French"},
                     {{"Ok", {"Ok", "D'accord"}}, {"Cancel", {"Cancel", "Annuler"}}});
    AddResourceTable("Localisation", {"English"}, {{"Ok", {"Okay"}}, {"Title", {"Colours"}}});
    Engine::Application::SetSystemLanguage("French");

    EXPECT_EQ(GlobalLocalisation::GetText("Ok"), "Okay");
    EXPECT_EQ(GlobalLocalisation::GetText("Ok", std::string("French")), "D'accord");
    EXPECT_EQ(GlobalLocalisation::GetText("Cancel"), "Cancel");
    EXPECT_EQ(GlobalLocalisation::GetText("Title"), "Colours");
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), (std::vector<std::string>{"English"}));
    EXPECT_EQ(GlobalLocalisation::Language(), "English") << "French is in the tables but not supported";
    EXPECT_FALSE(GlobalLocalisation::CanUseLanguage(std::string("French")));
    // The framework's table is copied, not changed.
    EXPECT_EQ(tables["Default/Localisation"]->GetText("Ok", "English"), "Ok");
    EXPECT_FALSE(tables["Default/Localisation"]->ContainsEntry("Title"));
    EXPECT_EQ(GlobalLocalisation::LocalisationData()->InternalVerifyState(), std::nullopt);
}

// The search for the game table stops at the first hit. "Easy" finds its own table, so the plain
// name is not asked for; "Hard" has none, so the plain name is tried after it. Without a game
// manager or a base, the first step is skipped.
TEST_F(GlobalLocalisationTest, TablesComeFromTheIdentifierBaseThenThePlainName)
{
    struct Case {
        std::optional<std::string> base;
        bool gameManager;
        std::vector<std::string> present;
        std::string expectedTitle;
        std::vector<std::string> expectedLoads;
    };
    const Case cases[] = {
        {"Easy", true, {"Easy/Localisation", "Localisation"}, "easy", {"Default/Localisation", "Easy/Localisation"}},
        {"Hard",
         true,
         {"Easy/Localisation", "Localisation"},
         "plain",
         {"Default/Localisation", "Hard/Localisation", "Localisation"}},
        {"Easy", false, {"Easy/Localisation", "Localisation"}, "plain", {"Default/Localisation", "Localisation"}},
        {std::nullopt, true, {"Easy/Localisation", "Localisation"}, "plain", {"Default/Localisation", "Localisation"}},
    };
    for (const Case& c : cases) {
        // Clearing destroys the tables that the previous row loaded, so nothing may be looked up
        // until Reload has taken the new ones.
        tables.clear();
        loadedPaths.clear();
        identifierBase = c.base;
        gameManagerActive = c.gameManager;
        for (const std::string& path : c.present)
            AddResourceTable(path, {"English"}, {{"Title", {path == "Localisation" ? "plain" : "easy"}}});
        GlobalLocalisation::Reload();
        EXPECT_EQ(GlobalLocalisation::GetText("Title"), c.expectedTitle) << c.base.value_or("(none)");
        // Paths are recorded on a miss as well, so this shows both the search order and where the
        // search ended.
        EXPECT_EQ(loadedPaths, c.expectedLoads) << c.base.value_or("(none)");
    }
    // A game table alone is used as loaded.
    EXPECT_EQ(GlobalLocalisation::LocalisationData().get(), tables["Localisation"].get());
}

// In Specified mode the configuration's own list replaces the search by path, and a later table
// overrides an earlier one. The German resource table is there as bait: it would show up in the
// language names if the folder were searched.
TEST_F(GlobalLocalisationTest, SpecifiedTablesAreMergedInOrder)
{
    auto first = MakeTable({"English", "French"}, {{"Ok", {"Ok", "D'accord"}}});
    auto second = MakeTable({"English", "Spanish"}, {{"Ok", {"Okay", "Vale"}}});
    AddResourceTable("Localisation", {"German"}, {{"Ok", {"Gut"}}});
    configuration = std::make_unique<LocalisationTesting::LocalisationConfiguration>();
    configuration->SetupMode = LocalisationTesting::LocalisationConfiguration::SetupModeType::Specified;
    // The empty reference in the middle must be skipped. The unique_ptrs first and second keep the
    // listed tables alive until the end of the test.
    configuration->SpecifiedLocalisationData = {Engine::Ref(first.get()), {}, Engine::Ref(second.get())};
    Engine::Application::SetSystemLanguage("Spanish");

    GlobalLocalisation::Load();
    EXPECT_TRUE(loadedPaths.empty()) << "the resources folder is not searched";
    EXPECT_EQ(GlobalLocalisation::LocalisationData()->GetLanguageNames(),
              (std::vector<std::string>{"English", "French", "Spanish"}));
    // All languages are joined in order of first appearance, but the supported list follows the
    // last table, so French has texts and still cannot be chosen.
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), (std::vector<std::string>{"English", "Spanish"}));
    EXPECT_EQ(GlobalLocalisation::GetText("Ok"), "Vale");
    EXPECT_EQ(GlobalLocalisation::GetText("Ok", std::string("French")), "D'accord");
    EXPECT_EQ(first->GetText("Ok", "English"), "Ok") << "the first table is copied";
}

TEST_F(GlobalLocalisationTest, ConfiguredLanguagesMissingFromTheTablesAreDropped)
{
    AddResourceTable("Localisation", {"English", "French"}, {});
    configuration = std::make_unique<LocalisationTesting::LocalisationConfiguration>();
    // Klingon is listed first, so the result also shows that a dropped name does not end the
    // search.
    configuration->SupportedLanguages = {"Klingon", "French"};
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), (std::vector<std::string>{"French"}));
    EXPECT_EQ(log().Count(Engine::LogType::Warning, "GlobalLocalisation: Localisation files do not contain definitions "
                                                    "for the specified supported language 'Klingon'"),
              1)
        << log().Dump();
    EXPECT_EQ(GlobalLocalisation::Language(), "French");
}

TEST_F(GlobalLocalisationTest, ChangingTheLanguageStoresItAndAnnouncesIt)
{
    AddResourceTable("Localisation", {"English", "French", "German"}, {{"Ok", {"Ok", "D'accord", "Gut"}}});
    configuration = std::make_unique<LocalisationTesting::LocalisationConfiguration>();
    configuration->SupportedLanguages = {"English", "French"};
    GlobalLocalisation::Load();
    ASSERT_EQ(GlobalLocalisation::Language(), "English");
    // Loading has queued its own message; dropping it leaves the later changes alone for the
    // checks below.
    queued.clear();

    // These three calls must leave the language as it is and queue nothing: the first is no
    // change, the other two are refused without telling the caller.
    GlobalLocalisation::SetLanguage("English"); // unchanged
    GlobalLocalisation::SetLanguage("German"); // in the table, not supported
    GlobalLocalisation::SetLanguage("Klingon"); // unknown
    EXPECT_FALSE(GlobalLocalisation::TrySetAllowedLanguage("German"));
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(GlobalLocalisation::Language(), "English");

    EXPECT_TRUE(GlobalLocalisation::TrySetAllowedLanguage("French"));
    EXPECT_EQ(GlobalLocalisation::LanguageIndex(), 1);
    EXPECT_EQ(GlobalLocalisation::GetText("Ok"), "D'accord");
    EXPECT_EQ(PreferencesFactory::GetString("Language"), "French");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], (std::pair<std::string, std::string>("French", "English")));

    GlobalLocalisation::SetLanguageToDefault(true);
    EXPECT_EQ(GlobalLocalisation::Language(), "French") << "keepIfAlreadySet keeps the choice";

    // Reload forgets the language and takes the stored one again.
    queued.clear();
    // The language ends up the same, yet a message is still sent, with an empty old name.
    GlobalLocalisation::Reload();
    EXPECT_EQ(GlobalLocalisation::Language(), "French");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], (std::pair<std::string, std::string>("French", "")));

    // Without a game manager nothing is sent, but the choice still holds.
    gameManagerActive = false;
    queued.clear();
    // QueueMessage now returns false, and the change of language must not depend on that result.
    GlobalLocalisation::SetLanguage("English");
    EXPECT_EQ(GlobalLocalisation::Language(), "English");
    EXPECT_TRUE(queued.empty());

    // The reads after Clear do not load the table again, so they see the empty state: no table, no
    // language and index -1.
    GlobalLocalisation::Clear();
    EXPECT_FALSE(GlobalLocalisation::LocalisationData());
    EXPECT_FALSE(GlobalLocalisation::Language().has_value());
    EXPECT_EQ(GlobalLocalisation::LanguageIndex(), -1);
    EXPECT_FALSE(GlobalLocalisation::CanUseLanguage(std::string("English")));
}

TEST_F(GlobalLocalisationTest, LookupsLoadOnFirstUseAndReturnTheKeyWhenAsked)
{
    AddResourceTable("Localisation", {"English", "French"},
                     {{"Level", {"Level {0}", "Niveau {0}"}},
                      {"Untranslated", {"Only English", std::nullopt}},
                      {"Broken", {"Level {0", std::nullopt}}});
    struct Lookup {
        const char* key;
        std::optional<std::string> language;
        bool missingReturnsKey;
        std::optional<std::string> expected;
    };
    // There is no fallback to another language: "Untranslated" in French gives nothing, or the key
    // if asked for, but not "Only English". An unknown language behaves like a missing text.
    const Lookup lookups[] = {
        {"Level", std::nullopt, false, "Level {0}"},     {"Level", "French", false, "Niveau {0}"},
        {"Untranslated", "French", false, std::nullopt}, {"Untranslated", "French", true, "Untranslated"},
        {"Missing", std::nullopt, false, std::nullopt},  {"Missing", std::nullopt, true, "Missing"},
        {"Level", "Klingon", false, std::nullopt},       {"Level", "Klingon", true, "Level"},
    };
    // LocalisationData() does not load by itself; the Exists call after it does.
    EXPECT_FALSE(GlobalLocalisation::LocalisationData());
    EXPECT_TRUE(GlobalLocalisation::Exists("Level"));
    EXPECT_FALSE(GlobalLocalisation::Exists("Missing"));
    for (const Lookup& l : lookups)
        EXPECT_EQ(GlobalLocalisation::GetText(l.key, l.language, l.missingReturnsKey), l.expected)
            << l.key << " " << l.language.value_or("(current)") << " " << l.missingReturnsKey;

    EXPECT_EQ(GlobalLocalisation::FormatText("Level", {3}), "Level 3");
    EXPECT_EQ(GlobalLocalisation::FormatText("Missing", {3}), std::nullopt);
    log().Clear();
    // A malformed format string comes back unformatted, with an error in the log, instead of
    // failing the call.
    EXPECT_EQ(GlobalLocalisation::FormatText("Broken", {3}), "Level {0");
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Invalid format string \"Level {0\""), 1) << log().Dump();
}

TEST_F(GlobalLocalisationTest, TheRealResourcesFolderProvidesTheFrameworkTable)
{
    // The default services read the framework's table from disk.
    RestartRuntime();
    // InstallServices is left out after the restart, because the doubles would answer in place of
    // the files.
    Engine::Application::SetSystemLanguage("German");
    Engine::Resources::SetRoots({Brantel::FrameworkResourcesRoot()});
    EXPECT_EQ(GlobalLocalisation::Language(), std::nullopt);
    EXPECT_EQ(GlobalLocalisation::GetText("Button.Ok"), "OK");
    EXPECT_EQ(GlobalLocalisation::Language(), "German");
    EXPECT_EQ(PreferencesFactory::GetString("Language"), "German");
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

} // namespace
