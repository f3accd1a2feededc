/*
 * Tests the prompts that ask a player to rate the game, from the stored flags to the page that
 * opens. GameFeedback reads and writes the flags HasRated and HasAskedToRate, shows dialogs
 * through the dialog manager, and takes the game's name and store addresses from the game manager.
 * The tests press dialog buttons and then look at three results: the dialogs still shown, the
 * addresses opened and the preferences. The game manager and the dialog manager must both exist
 * before a prompt is shown, which the fixture sees to.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/Social/Components/ShowGameFeedback.h"
#include "Brantel/Social/GameFeedback.h"

#include "../UI/Dialogs/DialogsTestSupport.h"

#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::Preferences::PreferencesFactory;
using Brantel::Social::GameFeedback;
using Brantel::UI::Dialogs::Components::DialogResultType;
using Engine::Application;
using Engine::GameObject;
using Engine::RuntimePlatform;

namespace {

using DialogsTesting::DialogInstance;
using DialogsTesting::DialogManager;

class GameFeedbackTest : public DialogsTesting::DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // A desktop platform is the starting point; tests that need a phone switch the platform
        // themselves.
        Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        // The batch holds back the game manager's creation calls until its name and addresses are
        // filled in.
        runtime().BeginBatch();
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->GameName = "Colour Toy";
        gameManager->PlayMarketUrl = "https://play.example.com/colourtoy";
        gameManager->iOSWebUrl = "https://apps.example.com/colourtoy";
        runtime().EndBatch();
        manager = MakeManager();
    }

    /// The dialogs the manager holds that are shown, oldest first.
    std::vector<DialogInstance*> Shown() const
    {
        std::vector<DialogInstance*> shown;
        // Children without a DialogInstance and dialogs that exist but are hidden are skipped, so
        // the size of the result is the number of dialogs a player would see.
        for (const auto& child : manager->gameObject()->children())
            if (auto* dialog = child->GetComponent<DialogInstance>(); dialog && dialog->IsShown())
                shown.push_back(dialog);
        return shown;
    }

    // Returns a copy, so a list or size taken before a press does not change when a further page
    // opens.
    std::vector<std::string> Opened() const { return Application::openedURLs(); }

    GameManager* gameManager = nullptr;
    DialogManager* manager = nullptr;
};

TEST_F(GameFeedbackTest, CreatingWritesAndCommitsBothFlags)
{
    // Emptying the store and saving that state makes sure the flags found later were written by
    // the objects under test.
    PreferencesFactory::DeleteAll();
    PreferencesFactory::Save();
    GameFeedback feedback;
    EXPECT_FALSE(feedback.HasRated());
    EXPECT_FALSE(feedback.HasAskedToRate());
    feedback.SetHasRated(true);

    // The test does not call Save after SetHasRated, so the values found after the restart were
    // committed by GameFeedback itself.
    RestartRuntime();
    EXPECT_TRUE(PreferencesFactory::HasKey("HasAskedToRate"));
    // The default of -1 tells a missing key from a stored 0: the flag must have been written as
    // false, not just left out.
    EXPECT_EQ(PreferencesFactory::GetInt("HasAskedToRate", -1), 0);
    EXPECT_EQ(PreferencesFactory::GetInt("HasRated", -1), 1);
    // Creating a second object must keep an existing value; had it written its defaults again,
    // HasRated would be false here.
    GameFeedback again;
    EXPECT_TRUE(again.HasRated());
    again.Reset();
    EXPECT_FALSE(GameFeedback().HasRated());
}

// iOS opens iOSWebUrl and the other platforms in the table open PlayMarketUrl. Opening the page
// counts as having rated on the two phone platforms but not on desktop.
TEST_F(GameFeedbackTest, TheRatingPageDependsOnThePlatform)
{
    struct Case {
        RuntimePlatform platform;
        std::string url;
        bool rated;
    };
    const Case cases[] = {
        {RuntimePlatform::IPhonePlayer, "https://apps.example.com/colourtoy", true},
        {RuntimePlatform::Android, "https://play.example.com/colourtoy", true},
        {RuntimePlatform::LinuxPlayer, "https://play.example.com/colourtoy", false},
        {RuntimePlatform::WindowsPlayer, "https://play.example.com/colourtoy", false},
    };
    for (const Case& c : cases) {
        Application::SetPlatform(c.platform);
        GameFeedback feedback;
        // The flag is stored, so the true left by the Android round would otherwise carry over
        // into the Linux round, which expects false.
        feedback.Reset();
        const size_t before = Opened().size();
        feedback.OpenRatingPage();
        // Asserted rather than expected, because the next line reads the last address and would
        // fail on an empty list or compare one from an earlier round.
        ASSERT_EQ(Opened().size(), before + 1) << static_cast<int>(c.platform);
        EXPECT_EQ(Opened().back(), c.url);
        EXPECT_EQ(feedback.HasRated(), c.rated);
        EXPECT_EQ(PreferencesFactory::GetInt("HasRated"), c.rated ? 1 : 0);
    }
}

// Yes opens the store page, Later sets the rating counter back to 0 so that counting starts again,
// and No does neither. The counter starts at 5 in each round, so a final 5 means it was left
// alone.
TEST_F(GameFeedbackTest, TheOptionalPromptRatesOrPutsItselfOff)
{
    struct Case {
        RuntimePlatform platform;
        const char* button;
        const char* textStart;
        bool opens;
        int32_t ratingCount;
    };
    // The iOS and Android texts share the same opening words, so the start of the text cannot tell
    // them apart; the comparison after the loop does that.
    const Case cases[] = {
        {RuntimePlatform::Android, "YesButton", "If you enjoy playing Colour Toy", true, 5},
        {RuntimePlatform::IPhonePlayer, "LaterButton", "If you enjoy playing Colour Toy", false, 0},
        {RuntimePlatform::LinuxPlayer, "NoButton", "If you enjoy playing Colour Toy", false, 5},
    };
    for (const Case& c : cases) {
        Application::SetPlatform(c.platform);
        gameManager->SetTimesPlayedForRatingPrompt(5);
        GameFeedback feedback;
        feedback.Reset();
        feedback.GameFeedbackAssumeTheyLikeOptional();
        // The flag is set by showing the prompt, before any button has been pressed.
        EXPECT_TRUE(feedback.HasAskedToRate());
        ASSERT_EQ(Shown().size(), 1u) << c.button;
        DialogInstance* dialog = Shown().front();
        EXPECT_EQ(dialog->gameObject()->name(), "GameFeedbackDialog(Clone)");
        EXPECT_EQ(TextOf(dialog, "ph_Title"), "Rate this game");
        // The message goes into ph_Text2, and the unused ph_Text must be hidden.
        EXPECT_FALSE(IsActive(dialog, "ph_Text"));
        EXPECT_TRUE(TextOf(dialog, "ph_Text2").starts_with(c.textStart)) << TextOf(dialog, "ph_Text2");
        EXPECT_TRUE(GeneratedButtons(dialog).empty()) << "the template's own buttons";

        const size_t before = Opened().size();
        // The dialog pointer is not used after this press, since the press closes the dialog.
        Press(dialog, c.button);
        EXPECT_TRUE(Shown().empty()) << c.button;
        EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.button;
        EXPECT_EQ(gameManager->TimesPlayedForRatingPrompt(), c.ratingCount) << c.button;
        Step();
    }
    // The iOS and Android texts differ in their wording.
    EXPECT_NE(Brantel::Localisation::GlobalLocalisation::GetText("GameFeedback.AssumeLikeOptionaliOS"),
              Brantel::Localisation::GlobalLocalisation::GetText("GameFeedback.AssumeLikeOptionalAndroid"));
}

// This prompt asks for an opinion first. No replaces the question with an apology that opens
// nothing, while Yes goes to the store page.
TEST_F(GameFeedbackTest, AskingWhetherTheyLikeItLeadsToTheStoreOrToAnApology)
{
    GameFeedback().GameFeedbackUnsureIfTheyLike();
    ASSERT_EQ(Shown().size(), 1u);
    DialogInstance* dialog = Shown().front();
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Feedback");
    EXPECT_TRUE(IsActive(dialog, "YesButton"));
    EXPECT_TRUE(IsActive(dialog, "NoButton"));
    Press(dialog, "NoButton");
    // A count of one after the press shows that the question has closed and the apology has taken
    // its place, not that they are stacked.
    ASSERT_EQ(Shown().size(), 1u) << "the apology";
    DialogInstance* apology = Shown().front();
    EXPECT_EQ(apology->gameObject()->name(), "GeneralMessage(Clone)");
    EXPECT_EQ(TextOf(apology, "ph_Title"), "Feedback");
    EXPECT_TRUE(TextOf(apology, "ph_Text2").starts_with("Sorry to hear that"));
    EXPECT_EQ(GeneratedButtons(apology), std::vector<std::string>{"OK"});
    EXPECT_TRUE(Opened().empty());
    PressGenerated(apology, 0);
    EXPECT_TRUE(Opened().empty());
    Step();

    // The same prompt from a button component, answered yes.
    runtime().BeginBatch();
    auto* component = GameObject::Create("Rate")->AddComponent<Brantel::Social::Components::ShowGameFeedback>();
    runtime().EndBatch();
    // The component forwards to the same prompt, so a scene button can show it without code.
    component->GameFeedbackUnsureIfTheyLike();
    ASSERT_EQ(Shown().size(), 1u);
    Press(Shown().front(), "YesButton");
    // Comparing the whole list also proves that the earlier No branch opened nothing.
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.example.com/colourtoy"});
}

// Unlike the optional prompt, this one offers a single generated OK button, and pressing it opens
// the store page.
TEST_F(GameFeedbackTest, ThePlainPromptUsesTheGeneralTemplateWithAnOkButton)
{
    GameFeedback().GameFeedbackAssumeTheyLike();
    ASSERT_EQ(Shown().size(), 1u);
    DialogInstance* dialog = Shown().front();
    EXPECT_EQ(dialog->gameObject()->name(), "GeneralMessage(Clone)");
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Rate this game");
    EXPECT_TRUE(TextOf(dialog, "ph_Text2").find("Colour Toy") != std::string::npos) << TextOf(dialog, "ph_Text2");
    EXPECT_EQ(GeneratedButtons(dialog), std::vector<std::string>{"OK"});
    PressGenerated(dialog, 0);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.example.com/colourtoy"});
    EXPECT_FALSE(GameFeedback().HasRated()) << "a desktop build does not count as rated";
}

TEST_F(GameFeedbackTest, ThePromptsOwnButtonsSpeakThePlayersLanguage)
{
    Brantel::Localisation::GlobalLocalisation::Load();
    // The language is set before the prompt is created, so its template buttons are expected in
    // German from the start.
    Brantel::Localisation::GlobalLocalisation::SetLanguage("German");
    GameFeedback().GameFeedbackAssumeTheyLikeOptional();
    ASSERT_EQ(Shown().size(), 1u);
    const DialogInstance* dialog = Shown().front();
    EXPECT_EQ(TextOf(dialog, "YesButton"), "Ja");
    // The escapes are the UTF-8 bytes of the a with umlaut. The t that follows is not a
    // hexadecimal digit, so the literal need not be split there.
    EXPECT_EQ(TextOf(dialog, "LaterButton"), "Sp\xC3\xA4ter");
    EXPECT_EQ(TextOf(dialog, "NoButton"), "Nein");
}

} // namespace
