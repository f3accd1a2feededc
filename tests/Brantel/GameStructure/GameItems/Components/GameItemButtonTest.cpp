/*
 * Builds menus of level buttons with CreateLevelButtons and checks what the buttons show and what
 * a click on them does. A test starts a game with a given number of levels, adjusts unlock state,
 * price or stars where needed, and only then makes the menu, so the buttons present that state
 * from the start. Buttons are looked up by level number and their parts by name. Selection and
 * unlock state live in the game manager and the player preferences, not in the buttons, so tests
 * that loop over cases restart the runtime for each one.
 */
#include "ItemButtonsTestSupport.h"

#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/PlayerPrefs.h"
#include "Engine/UI/Image.h"

#include <optional>
#include <string>
#include <vector>

using namespace ItemButtonsTesting;
using SelectionModeType = Brantel::GameStructure::GameItems::Components::GameItemButton::SelectionModeType;
using ContextModeType = Brantel::GameStructure::GameItems::ObjectModel::GameItemContext::ContextModeType;

namespace {

class GameItemButtonTest : public ItemButtonsTest {};

// The button must carry an Animator, as the pointer is used unchecked.
std::string AnimatorState(const LevelButton* button)
{
    return button->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
}

} // namespace

TEST_F(GameItemButtonTest, OneButtonPerLevelInLevelOrderWithTheCreatorsSettings)
{
    StartMenuGame(10);
    // The settings are made on the creator; the loop below checks that they reach every button.
    Engine::GameObject* menu = MakeMenu([](CreateLevelButtons& c) {
        c.SelectionMode = SelectionModeType::Select;
        c.ClickUnlockedSceneToLoad = "Level{0}";
        c.ClickToUnlock = true;
    });
    const std::vector<LevelButton*> buttons = Buttons(menu);
    // Fatal on a mismatch, because buttons 0 and 1 are indexed directly further down.
    ASSERT_EQ(buttons.size(), 10u) << log().Dump();
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        LevelButton* button = buttons[i];
        ASSERT_NE(button->GetGameItem(), nullptr);
        EXPECT_EQ(button->GetGameItem()->Number(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(button->Context.ContextMode, ContextModeType::FromLoop);
        EXPECT_EQ(button->SelectionMode, SelectionModeType::Select);
        // The pattern is handed on as written; the level number is put in only when a click opens
        // the scene.
        EXPECT_EQ(button->ClickUnlockedSceneToLoad, std::optional<std::string>("Level{0}"));
        EXPECT_TRUE(button->ClickToUnlock);
        EXPECT_EQ(TextOf(button, "Name"), "Level " + std::to_string(i + 1));
        EXPECT_EQ(button->LocalisationBase(), "Level");
    }
    // Level 1 starts unlocked (and was presented at loading); the others are locked and priced.
    EXPECT_FALSE(Shows(buttons[0], "Lock"));
    EXPECT_FALSE(Shows(buttons[0], "ValueToUnlock"));
    EXPECT_TRUE(Shows(buttons[0], "HighScore"));
    EXPECT_EQ(TextOf(buttons[0], "HighScoreText"), "0");
    EXPECT_TRUE(Shows(buttons[0], "StarsWon"));
    EXPECT_TRUE(Shows(buttons[1], "Lock"));
    EXPECT_TRUE(Shows(buttons[1], "ValueToUnlock"));
    EXPECT_FALSE(Shows(buttons[1], "HighScore"));
    EXPECT_FALSE(Shows(buttons[1], "StarsWon"));
    EXPECT_EQ(TextOf(buttons[1], "ValueToUnlockAmount"), "x10");
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(GameItemButtonTest, ACreatorWithoutATemplateOfItsKindMakesNothingAndSaysWhy)
{
    StartMenuGame(3);
    runtime().BeginBatch();
    Engine::GameObject* notAButton = Engine::GameObject::Create("NotAButton");
    runtime().EndBatch();
    Engine::GameObject* menu = MakeMenu([notAButton](CreateLevelButtons& c) { c.Prefab = notAButton; });
    // One error for the whole menu, not one per level: three levels are available, yet the message
    // is counted once.
    EXPECT_TRUE(Buttons(menu).empty());
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "the button template NotAButton has no "
                                                            "Brantel.GameStructure.Levels.Components.LevelButton"),
              1)
        << log().Dump();
}

TEST_F(GameItemButtonTest, AClickOnAnUnlockedItemSelectsItAndOpensItsScene)
{
    struct Case {
        SelectionModeType mode;
        std::optional<std::string> scene;
        std::string expectedScene; // the scene active after the click
    };
    // {0} stands for the item's number, so "Level{0}" on level 7 opens Level7, while a name
    // without it is used as it is. An empty string and no value at all both leave Menu active.
    // Select mode does so too, even with a scene set.
    const std::vector<Case> cases = {
        {SelectionModeType::ClickThrough, "Level{0}", "Level7"},
        {SelectionModeType::ClickThrough, "Game", "Game"},
        {SelectionModeType::ClickThrough, "", "Menu"},
        {SelectionModeType::ClickThrough, std::nullopt, "Menu"},
        {SelectionModeType::Select, "Level{0}", "Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.value_or("(none)") + (c.mode == SelectionModeType::Select ? " select" : ""));
        RestartRuntime();
        // Loaded before the game and the buttons are made, so a click that opens nothing has a
        // known active scene to stay in.
        ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
        StartMenuGame(10);
        LevelNumber(7)->SetIsUnlocked(true);
        // Without this the new menu would present the unlock with its animation, during which the
        // lock is still shown; here the button should be plainly open from the start.
        LevelNumber(7)->SetIsUnlockedAnimationShown(true);
        Engine::GameObject* menu = MakeMenu([&c](CreateLevelButtons& creator) {
            creator.SelectionMode = c.mode;
            creator.ClickUnlockedSceneToLoad = c.scene;
        });
        Click(ButtonOf(menu, 7));
        EXPECT_EQ(gameManager->Levels()->Selected()->Number(), 7);
        // The click stores the selection at once, before any step, so the scene that opens can
        // already rely on it.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("P0.SelectedLevel", 0), 7);
        // The scene change is read only after a step, unlike the selection above.
        Step();
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), c.expectedScene);
    }
}

TEST_F(GameItemButtonTest, AClickOnALockedItemSelectsItOnlyInSelectMode)
{
    for (const SelectionModeType mode : {SelectionModeType::ClickThrough, SelectionModeType::Select}) {
        SCOPED_TRACE(static_cast<int>(mode));
        RestartRuntime();
        StartMenuGame(5);
        Engine::GameObject* menu = MakeMenu([mode](CreateLevelButtons& c) { c.SelectionMode = mode; });
        Click(ButtonOf(menu, 4));
        const bool select = mode == SelectionModeType::Select;
        // In ClickThrough mode the selection stays on level 1, where the game started; in Select
        // mode a locked level can be chosen, but that does not unlock it.
        EXPECT_EQ(gameManager->Levels()->Selected()->Number(), select ? 4 : 1);
        // The highlight is shown in Select mode only, and follows the selection.
        EXPECT_EQ(Shows(ButtonOf(menu, 4), "Highlight"), select);
        EXPECT_FALSE(Shows(ButtonOf(menu, 1), "Highlight"));
        EXPECT_FALSE(LevelNumber(4)->IsUnlocked());
        EXPECT_TRUE(OpenDialogs().empty()) << "ClickToUnlock is off";
    }
}

TEST_F(GameItemButtonTest, ASelectionChangeMovesTheHighlight)
{
    StartMenuGame(4);
    Engine::GameObject* menu = MakeMenu([](CreateLevelButtons& c) { c.SelectionMode = SelectionModeType::Select; });
    EXPECT_TRUE(Shows(ButtonOf(menu, 1), "Highlight"));
    // No step follows, so the highlight has to move within this call. The loop also proves that
    // the old button loses it and that exactly one of the four has it.
    gameManager->Levels()->SetSelected(3);
    for (int32_t number = 1; number <= 4; ++number)
        EXPECT_EQ(Shows(ButtonOf(menu, number), "Highlight"), number == 3) << number;
}

TEST_F(GameItemButtonTest, ThePriceColourFollowsThePlayersCoins)
{
    StartMenuGame(3);
    // Changed before the menu is made, since the text is expected to read x50 as soon as the
    // button exists.
    LevelNumber(2)->ValueToUnlock = 50;
    Engine::GameObject* menu = MakeMenu();
    LevelButton* button = ButtonOf(menu, 2);
    // Only the colour for too few coins is set here; the green expected below is the button's own
    // setting.
    button->CoinColorCantUnlock = Engine::Color(1, 0, 0, 1);
    auto* price = Part(button, "ValueToUnlockAmount")->GetComponent<Engine::Text>();
    EXPECT_EQ(price->text(), "x50");
    // Kept for comparison: three steps without a change of coins must leave the template's colour
    // alone.
    const Engine::Color templateColour = price->color();
    Step(3);
    EXPECT_EQ(price->color(), templateColour) << "only a coins change sets the colour";

    struct Case {
        int32_t coins;
        Engine::Color expected;
    };
    // Around the price of 50: 49 is one short, while exactly 50 is already enough. Dropping from
    // 51 to 0 shows that the colour also turns back.
    for (const Case& c : {Case{49, Engine::Color(1, 0, 0, 1)}, Case{50, Engine::Color(0, 1, 0, 1)},
                          Case{51, Engine::Color(0, 1, 0, 1)}, Case{0, Engine::Color(1, 0, 0, 1)}}) {
        gameManager->Player()->SetCoins(c.coins);
        Step();
        EXPECT_EQ(price->color(), c.expected) << c.coins;
    }
}

TEST_F(GameItemButtonTest, AnUnlockMadeElsewhereIsPresentedOnceByTheFirstMenuThatShowsIt)
{
    StartMenuGame(5);
    // Completing level 2 unlocked level 3 without presenting it.
    LevelNumber(3)->SetIsUnlocked(true);
    LevelNumber(3)->UpdatePlayerPrefs();
    Engine::GameObject* menu = MakeMenu();
    LevelButton* button = ButtonOf(menu, 3);
    // The flag is set and saved when the presentation begins, not when it ends: the animator is
    // still in Unlock and the lock is still visible.
    EXPECT_TRUE(LevelNumber(3)->IsUnlockedAnimationShown());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("P0.L3.IsUAS", 0), 1);
    EXPECT_EQ(AnimatorState(button), "Unlock");
    EXPECT_TRUE(Shows(button, "Lock")) << "the animation shows the change";
    // Enough steps for the animation to run out; after that the button has its unlocked look and
    // the animator rests in Idle.
    Step(30);
    EXPECT_FALSE(Shows(button, "Lock"));
    EXPECT_FALSE(Shows(button, "ValueToUnlock"));
    EXPECT_TRUE(Shows(button, "HighScore"));
    EXPECT_EQ(AnimatorState(button), "Idle");

    // Removes the first menu at once, so the second builds new buttons. These find the flag
    // already set and go straight to Idle without the lock.
    Engine::Object::DestroyImmediate(menu);
    Engine::GameObject* again = MakeMenu();
    EXPECT_EQ(AnimatorState(ButtonOf(again, 3)), "Idle");
    EXPECT_FALSE(Shows(ButtonOf(again, 3), "Lock"));
}

TEST_F(GameItemButtonTest, EachStarShowsItsOwnBitOfTheStarsWon)
{
    StartMenuGame(2);
    // 5 is binary 101. Star n is bit n - 1, so 5 & 1 and 5 & 4 are set while 5 & 2 is clear.
    LevelNumber(1)->SetStarsWon(5); // stars 1 and 3
    Engine::GameObject* menu = MakeMenu();
    LevelButton* button = ButtonOf(menu, 1);
    for (int32_t star = 1; star <= 3; ++star) {
        const bool won = star != 2;
        // A star has two parts of which exactly one is visible, so both are checked; a button that
        // showed both or neither would fail.
        EXPECT_EQ(Shows(button, "Star" + std::to_string(star) + "Won"), won) << star;
        EXPECT_EQ(Shows(button, "Star" + std::to_string(star) + "NotWon"), !won) << star;
    }
}
