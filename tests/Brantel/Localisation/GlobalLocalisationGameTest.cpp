/*
 * Tests global localisation against real resource folders: which tables are found, how they
 * override each other, and how the resulting language is announced. The system language is French,
 * and tables are loaded by the first lookup, so each test sets its resource roots and game manager
 * before it asks for a text. The game manager's identifier base selects a subfolder with its own
 * table. Configuration assets can name the languages or the tables to use.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "support/BrantelTest.h"

using Brantel::GameStructure::GameManager;
using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::Messages::LocalisationChangedMessage;

namespace {

// Keeps each message as text in order of arrival, so one comparison checks number, order and
// content.
struct Inbox {
    std::vector<std::string> texts;
    bool Receive(Brantel::Messaging::BaseMessage& message)
    {
        texts.push_back(message.ToString());
        return true;
    }
};

// The real services: tables and the configuration from resources folders on disk, the game
// manager's identifier base and bus, the preferences facade.
class GlobalLocalisationGameTest : public Testing::BrantelTest {
protected:
    GlobalLocalisationGameTest()
        : BrantelTest({Testing::FixturePath("localisation/game"), Brantel::FrameworkResourcesRoot()})
    {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        // Has to be set before a test's first lookup, since that is when the starting language is
        // chosen.
        Engine::Application::SetSystemLanguage("French");
    }

    // Sets the identifier base through StartGame's callback, before the test asks for any text.
    void MakeGameManager(const std::string& identifierBase)
    {
        StartGame([&identifierBase](GameManager& gm) { gm.IdentifierBase = identifierBase; });
    }
};

TEST_F(GlobalLocalisationGameTest, GameTablesOverTheFrameworkTableWithTheGameManagersBus)
{
    MakeGameManager("Easy");
    Inbox inbox;
    // The listener is added before the first GetText, because that call loads the tables and
    // queues the language message.
    ASSERT_TRUE(GameManager::SafeAddListener<LocalisationChangedMessage>({&inbox, &Inbox::Receive}));

    EXPECT_EQ(GlobalLocalisation::GetText("Title"), "Couleurs faciles");
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), (std::vector<std::string>{"French", "English"}))
        << "from the configuration asset";
    EXPECT_EQ(GlobalLocalisation::GetText("Button.Ok", std::string("English")), "Okay");
    // The game's table has this key but no French text. That gap hides the framework's French text
    // and does not fall back to the English "Okay".
    EXPECT_EQ(GlobalLocalisation::GetText("Button.Ok"), std::nullopt) << "the game's absent French text overrides";
    EXPECT_EQ(GlobalLocalisation::GetText("Button.Cancel"), "Annuler") << "from the framework's table";

    EXPECT_TRUE(inbox.texts.empty()) << "queued, delivered by the game manager's next step";
    Step();
    // The old language is blank in the message because none was set before this load.
    EXPECT_EQ(inbox.texts, (std::vector<std::string>{"Old Localisation , New Localisation French"}));
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(GlobalLocalisationGameTest, ABrokenGameTableIsReportedAndThePlainOneUsed)
{
    MakeGameManager("Broken");
    // The plain table gives "Couleurs", where the one for "Easy" gives "Couleurs faciles", so the
    // value shows which table was used.
    EXPECT_EQ(GlobalLocalisation::GetText("Title"), "Couleurs");
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "An error occurred loading the csv file: " +
                                                                Testing::FixturePath("localisation/game") +
                                                                "/Broken/Localisation.csv, line 3: \"Extra\""),
              1)
        << log().Dump();
}

} // namespace

namespace {

TEST_F(GlobalLocalisationGameTest, ABrokenConfigurationIsReportedAndTheTablesStillLoad)
{
    // The roots are replaced before anything is looked up, so the faulty configuration is met on
    // the first load. No game manager is made, so the lookup has to work without one.
    Engine::Resources::SetRoots({Testing::FixturePath("localisation/badconfig"), Brantel::FrameworkResourcesRoot()});
    EXPECT_EQ(GlobalLocalisation::GetText("Button.Cancel"), "Annuler");
    // Without a usable configuration the languages come from the table itself, in its own order.
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(),
              (std::vector<std::string>{"English", "French", "German", "Spanish"}));
    EXPECT_GE(log().CountContaining(Engine::LogType::Error, "LocalisationConfiguration.asset.json"), 1) << log().Dump();
}

} // namespace

TEST_F(GlobalLocalisationGameTest, AConfigurationFileNamesItsTablesByPathInTheResourcesFolder)
{
    // The framework's folder is left out of the roots, so the texts checked here must come from
    // the tables that the configuration names.
    Engine::Resources::SetRoots({Testing::FixturePath("localisation/specified")});
    MakeGameManager("");
    EXPECT_EQ(GlobalLocalisation::GetText("Title"), "Menu principal") << log().Dump();
    EXPECT_EQ(GlobalLocalisation::GetText("Colour.Red"), "Cramoisi") << "the later table overrides key by key";
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    // The same file still reads as plain text when asked for as text.
    auto* text = Engine::Resources::Load<Engine::TextAsset>("Tables/Menu");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("Menu principal"), std::string::npos);
}
