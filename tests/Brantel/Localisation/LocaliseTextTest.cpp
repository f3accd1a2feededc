/*
 * Checks that the older LocaliseText calls pass through to GlobalLocalisation and log a
 * deprecation reminder once per process. The text calls trigger the reminder, the language
 * accessors do not, and a restart of the runtime counts as a new process.
 */
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/LocaliseText.h"
#include "LocalisationTestSupport.h"

using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::LocaliseText;

namespace {

class LocaliseTextTest : public LocalisationTesting::LocalisationTest {};

TEST_F(LocaliseTextTest, ForwardsAndRemindsOncePerProcess)
{
    AddResourceTable("Localisation", {"English", "French"}, {{"Coins", {"{0} coins", "{0} pièces"}}});
    configuration = std::make_unique<LocalisationTesting::LocalisationConfiguration>();
    configuration->SupportedLanguages = {"French"};
    const std::string reminder = LocaliseText::DeprecationMessage();
    EXPECT_EQ(reminder,
              "LocaliseText and the use of csv files as a way of doing localisation has been replaced. Please convert "
              "csv files to Localisation files and code calls from LocaliseText to GlobalLocalisation. See the "
              "documentation for further upgrade details.");

    EXPECT_EQ(LocaliseText::Language(), std::nullopt);
    LocaliseText::SetLanguage("French");
    EXPECT_EQ(log().Count(Engine::LogType::Error, reminder), 0) << "the language accessors do not remind";

    // The first text call logs the reminder; the calls after it must leave the count at 1.
    EXPECT_EQ(LocaliseText::Get("Coins"), "{0} pièces");
    EXPECT_EQ(log().Count(Engine::LogType::Error, reminder), 1);
    // English is not a supported language here, but its text can still be read by naming it.
    EXPECT_EQ(LocaliseText::Get("Coins", std::string("English"), true), "{0} coins");
    // A missing key gives the key by default, whereas GlobalLocalisation::GetText gives nothing
    // unless asked.
    EXPECT_EQ(LocaliseText::Get("Nothing"), "Nothing");
    EXPECT_EQ(LocaliseText::Format("Coins", {5}), "5 pièces");
    EXPECT_TRUE(LocaliseText::Exists("Coins"));
    EXPECT_EQ(LocaliseText::AllowedLanguages(), (std::vector<std::string>{"French"}));
    EXPECT_EQ(LocaliseText::Languages(), (std::vector<std::string>{"English", "French"}));
    EXPECT_FALSE(LocaliseText::TrySetAllowedLanguage("English"));
    LocaliseText::LoadDictionary();
    LocaliseText::ClearDictionaries();
    LocaliseText::ReloadDictionary();
    EXPECT_EQ(GlobalLocalisation::Language(), "French") << "the old dictionary calls change nothing";
    EXPECT_EQ(log().Count(Engine::LogType::Error, reminder), 1) << log().Dump();

    RestartRuntime();
    InstallServices();
    // Called just to trigger the reminder, so its result is ignored. The log keeps its entries
    // across the restart, hence the count of 2.
    LocaliseText::Exists("Coins");
    EXPECT_EQ(log().Count(Engine::LogType::Error, reminder), 2) << "a new process reminds again";
}

} // namespace
