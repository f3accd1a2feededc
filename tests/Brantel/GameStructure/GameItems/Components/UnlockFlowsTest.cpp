/*
 * Drives the two ways to unlock a level, a click on a locked button in a level menu and an
 * UnlockLevelButton that picks its level by mode, and follows the dialogs that come up on the way.
 * Tests first start a game, then set prices and coins, then create the button, and finally click
 * or call Unlock and answer the dialogs with Close. The results are read from the level, the
 * player's coins, the preferences and, in one test, the analytics event file. Prices and coin
 * amounts are chosen around the exact price, so a wrong comparison or a double charge shows.
 */
#include "ItemButtonsTestSupport.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Preferences/PlayerPrefs.h"
#include "Engine/Services/Analytics/Analytics.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace ItemButtonsTesting;
using Brantel::GameStructure::Levels::Components::UnlockLevelButton;
using Result = Brantel::UI::Dialogs::Components::DialogResultType;
using UnlockModeType = Brantel::GameStructure::GameItems::Components::UnlockGameItemButton::UnlockModeType;

namespace {

class UnlockFlowsTest : public ItemButtonsTest {
protected:
    /// A menu whose locked buttons start the coin unlock; level 2 is priced `price`.
    LevelButton* MenuWithLevel2(int32_t price, int32_t coins)
    {
        // The game has to exist before level 2 can be priced, and the menu comes last so that its
        // buttons are created with the price and the coins already in place.
        StartMenuGame(3);
        LevelNumber(2)->ValueToUnlock = price;
        gameManager->Player()->SetCoins(coins);
        menu = MakeMenu([](CreateLevelButtons& c) { c.ClickToUnlock = true; });
        return ButtonOf(menu, 2);
    }

    /// An unlock button configured before its creation calls, with an idle animation.
    UnlockLevelButton* MakeUnlockButton(const std::function<void(UnlockLevelButton&)>& configure)
    {
        // The configure callback runs before the batch ends, so the unlock mode and the other
        // settings are in place before the creation calls. The Button and Animation are added
        // because the tests check that both are switched together with the possibility to unlock.
        runtime().BeginBatch();
        Engine::GameObject* go = Engine::GameObject::Create("UnlockButton");
        go->AddComponent<Engine::Button>();
        go->AddComponent<Engine::Animation>();
        auto* button = go->AddComponent<UnlockLevelButton>();
        configure(*button);
        runtime().EndBatch();
        Step();
        return button;
    }

    // Returns the whole event file as one string. If the file cannot be opened the result is
    // empty, so a search for an event then finds nothing instead of failing.
    static std::string AnalyticsLog()
    {
        std::ifstream in(Engine::Analytics::EventFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Set by MenuWithLevel2 and null in tests that build no menu.
    Engine::GameObject* menu = nullptr;
};

} // namespace

TEST_F(UnlockFlowsTest, ExactlyEnoughCoinsBuyTheLevelThroughTheConfirmAndTheAnnouncement)
{
    // Price and coins are equal, which is the boundary case: 20 coins must be enough and leave 20
    // - 20 = 0.
    LevelButton* button = MenuWithLevel2(20, 20);
    button->ShowConfirmWindow = true;
    Click(button);
    std::vector<DialogInstance*> open = OpenDialogs();
    ASSERT_EQ(open.size(), 1u) << log().Dump();
    EXPECT_EQ(DialogText(open[0], "ph_Title"), "Unlock level");
    EXPECT_EQ(DialogText(open[0], "ph_Text"), "Unlock Level 2 for 20 coins?");
    EXPECT_EQ(DialogText(open[0], "ph_Text2"), "<hidden>") << "an empty paragraph is left out";

    Click(button); // a second click while the confirm dialog is open
    EXPECT_EQ(OpenDialogs().size(), 1u);

    Close(Result::Ok);
    // The list is fetched again because the confirm dialog has been answered and the announcement
    // has taken its place, so the earlier pointer must not be used.
    open = OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(DialogText(open[0], "ph_Text"), "You have unlocked Level 2!");
    EXPECT_EQ(DialogText(open[0], "ph_Text2"), "Have fun!");
    EXPECT_FALSE(LevelNumber(2)->IsUnlocked()) << "the announcement comes before the unlock";
    EXPECT_EQ(gameManager->Player()->Coins(), 20);

    Close(Result::Ok);
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    EXPECT_EQ(gameManager->Player()->Coins(), 0);
    // The fallback is 0, so reading 1 proves that the purchase wrote these keys, without a restart
    // or an explicit save in the test.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("P0.L2.IsU", 0), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("P0.L2.IsUAS", 0), 1);
    EXPECT_EQ(button->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name, "Unlock");
    // The unlock animation has just been entered, and the lock is expected to be gone only after
    // it has had some frames to run.
    Step(30);
    EXPECT_FALSE(Shows(button, "Lock"));
    // A further click is a click on an unlocked level: no dialog, no coins.
    Click(button);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(UnlockFlowsTest, WithoutTheFullPriceOrWithoutOkNothingChanges)
{
    struct Case {
        const char* name;
        int32_t coins;
        bool confirm;
        Result answer;
        std::string shownText; // the first dialog's paragraph
    };
    // With 19 coins the refusal appears in place of the confirm question although confirming is
    // switched on, and answering it with Ok must not buy anything. With 20 coins the question
    // appears and Cancel stops the flow there.
    const std::vector<Case> cases = {
        {"one coin short", 19, true, Result::Ok, "You need 20 coins to unlock Level 2."},
        {"confirm cancelled", 20, true, Result::Cancel, "Unlock Level 2 for 20 coins?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use level 2, so the second one starts from a fresh runtime and not from what
        // the first left behind.
        RestartRuntime();
        LevelButton* button = MenuWithLevel2(20, c.coins);
        button->ShowConfirmWindow = c.confirm;
        Click(button);
        ASSERT_EQ(OpenDialogs().size(), 1u) << log().Dump();
        EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text"), c.shownText);
        Close(c.answer);
        EXPECT_TRUE(OpenDialogs().empty());
        EXPECT_FALSE(LevelNumber(2)->IsUnlocked());
        EXPECT_EQ(gameManager->Player()->Coins(), c.coins);
        EXPECT_TRUE(Shows(button, "Lock"));
    }
}

TEST_F(UnlockFlowsTest, WithoutDialogsAClickUnlocksAtOnce)
{
    LevelButton* button = MenuWithLevel2(20, 25);
    button->ShowUnlockWindow = false;
    Click(button);
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    // 25 - 20 = 5, so the price is taken once even though no dialog was there to be closed.
    EXPECT_EQ(gameManager->Player()->Coins(), 5);
}

TEST_F(UnlockFlowsTest, TheFrameworksUnlockContentSitsBetweenTheParagraphs)
{
    LevelButton* button = MenuWithLevel2(20, 20);
    button->ShowConfirmWindow = true;
    button->ConfirmContentPrefab = Engine::Resources::Load<Engine::GameObject>("Dialog/Content/UnlockContent");
    ASSERT_NE(button->ConfirmContentPrefab.get(), nullptr);
    // The second paragraph is left out when it has no text, so it is filled here to make its place
    // after the content visible.
    button->ConfirmText2 = Brantel::Localisation::ObjectModel::LocalisableText::CreateNonLocalised("Go on!");
    Click(button);
    ASSERT_EQ(OpenDialogs().size(), 1u) << log().Dump();
    const DialogInstance* dialog = OpenDialogs()[0];
    std::vector<std::string> content;
    for (const auto& child : dialog->Content->children())
        content.push_back(child->name());
    // The comparison covers names, number and order, so a content prefab placed before the first
    // paragraph or after the second would fail.
    EXPECT_EQ(content, (std::vector<std::string>{"ph_Text", "UnlockContent", "ph_Text2"}));
    EXPECT_EQ(DialogText(dialog, "ph_Text"), "Unlock Level 2 for 20 coins?");
    EXPECT_EQ(DialogText(dialog, "ph_Text2"), "Go on!");
}

TEST_F(UnlockFlowsTest, DrawsOfUnlockedLevelsCostCoinsAndCountAsFailedAttempts)
{
    StartMenuGame(3);
    // A fixed seed makes the draw repeatable, while the checks below accept level 1 or 2 and so do
    // not depend on which one the generator yields.
    Engine::Random::InitState(7);
    LevelNumber(2)->SetIsUnlocked(true);
    // With 10 coins, a price of 100 keeps the one locked level out of the first draw, which makes
    // a failed attempt certain.
    LevelNumber(3)->ValueToUnlock = 100;
    gameManager->Player()->SetCoins(10);
    UnlockLevelButton* unlock = MakeUnlockButton([](UnlockLevelButton& b) {
        b.UnlockMode = UnlockModeType::RandomAll;
        // One failed draw already reaches the maximum, so the second Unlock has to choose among
        // locked levels.
        b.MaxFailedUnlocks = 1;
    });
    // Only the unlocked levels 1 and 2 (10 coins each) are affordable.
    unlock->Unlock();
    ASSERT_EQ(OpenDialogs().size(), 1u) << log().Dump();
    const int32_t drawn = unlock->GameItemToUnlock()->Number();
    EXPECT_TRUE(drawn == 1 || drawn == 2);
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text"), "Level " + std::to_string(drawn) + " is already unlocked.");
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text2"), "Better luck next time!");
    EXPECT_EQ(unlock->FailedUnlockAttempts(), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("P0.Level.FailedUnlockAttempts", 0), 1);
    Close(Result::Ok);
    EXPECT_EQ(gameManager->Player()->Coins(), 0) << "an unlucky draw still costs its price";
    EXPECT_EQ(AnalyticsLog().find("Level.Unlock"), std::string::npos);

    // With the maximum of failed attempts reached only locked levels are drawn. No level button
    // is alive to hear the Unlocked event, so the flow unlocks the level itself.
    gameManager->Player()->SetCoins(100);
    unlock->Unlock();
    // Level 3 is the one level still locked, and 100 coins are exactly its price, so this draw has
    // a single possible result.
    EXPECT_EQ(unlock->GameItemToUnlock()->Number(), 3);
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text"), "You have unlocked Level 3!");
    EXPECT_EQ(unlock->FailedUnlockAttempts(), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("P0.Level.FailedUnlockAttempts")) << "0 is the default";
    Close(Result::Ok);
    EXPECT_TRUE(LevelNumber(3)->IsUnlocked());
    EXPECT_FALSE(LevelNumber(3)->IsUnlockedAnimationShown()) << "left to the first menu that shows it";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("P0.L3.IsU", 0), 1);
    EXPECT_EQ(gameManager->Player()->Coins(), 0);
    const std::string events = AnalyticsLog();
    EXPECT_NE(events.find("\"event\":\"Level.Unlock\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"number\":3"), std::string::npos) << events;
    EXPECT_NE(events.find("\"timesplayed\""), std::string::npos) << events;
}

TEST_F(UnlockFlowsTest, TheUnlockButtonIsInteractiveOnlyWhileAnUnlockIsPossible)
{
    StartMenuGame(3); // levels 2 and 3 locked, 10 coins each
    gameManager->Player()->SetCoins(5);
    // Both buttons aim at the next locked level and differ only in DisableIfCanNotUnlock. The
    // first keeps the default, which switches it off while 5 coins cannot pay the price of 10.
    UnlockLevelButton* strict =
        MakeUnlockButton([](UnlockLevelButton& b) { b.UnlockMode = UnlockModeType::NextLocked; });
    UnlockLevelButton* lenient = MakeUnlockButton([](UnlockLevelButton& b) {
        b.UnlockMode = UnlockModeType::NextLocked;
        b.DisableIfCanNotUnlock = false;
    });
    Step();
    EXPECT_FALSE(strict->GetComponent<Engine::Button>()->interactable());
    EXPECT_FALSE(strict->GetComponent<Engine::Animation>()->enabled());
    EXPECT_TRUE(lenient->GetComponent<Engine::Button>()->interactable());
    EXPECT_TRUE(lenient->GetComponent<Engine::Animation>()->enabled());

    // A button that stays interactive must still refuse: the press explains the missing coins and
    // takes nothing.
    lenient->GetComponent<Engine::Button>()->Press();
    Step();
    ASSERT_EQ(OpenDialogs().size(), 1u);
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Title"), "Unlock level");
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text"), "You need 10 coins to unlock Level 2.");
    Close(Result::Ok);
    EXPECT_EQ(gameManager->Player()->Coins(), 5);

    // Reaching the price exactly is enough, and the button notices the new amount by the next Step
    // without being created again.
    gameManager->Player()->SetCoins(10);
    Step();
    EXPECT_TRUE(strict->GetComponent<Engine::Button>()->interactable());
    EXPECT_TRUE(strict->GetComponent<Engine::Animation>()->enabled());
}

TEST_F(UnlockFlowsTest, InSelectedModeTheSelectedLevelIsBoughtWhileItIsLockedAndAffordable)
{
    StartMenuGame(3);
    gameManager->Player()->SetCoins(30);
    UnlockLevelButton* unlock = MakeUnlockButton([](UnlockLevelButton& b) {
        b.UnlockMode = UnlockModeType::Selected;
        b.ShowUnlockWindow = false;
    });
    Step();
    EXPECT_FALSE(unlock->GetComponent<Engine::Button>()->interactable()) << "level 1 is unlocked";
    unlock->Unlock(); // even when called directly, an unlocked level is not sold again
    EXPECT_EQ(gameManager->Player()->Coins(), 30);
    // The refusal is shown even though ShowUnlockWindow is off.
    ASSERT_EQ(OpenDialogs().size(), 1u);
    Close(Result::Ok);

    // Level 3 is not the next locked level, so buying it while level 2 stays locked shows that the
    // selection decides. The price of 10 leaves 30 - 10 = 20 coins.
    gameManager->Levels()->SetSelected(3);
    Step();
    EXPECT_TRUE(unlock->GetComponent<Engine::Button>()->interactable());
    unlock->GetComponent<Engine::Button>()->Press();
    Step();
    EXPECT_TRUE(LevelNumber(3)->IsUnlocked());
    EXPECT_FALSE(LevelNumber(2)->IsUnlocked());
    EXPECT_EQ(gameManager->Player()->Coins(), 20);
    // The 20 coins left would pay for another level, but the selected one is now unlocked, so the
    // button goes off again.
    EXPECT_FALSE(unlock->GetComponent<Engine::Button>()->interactable());
}
