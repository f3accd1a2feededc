// The level menu fixture (items/menu/LevelMenu): 20 levels, the first unlocked, 2 to 5 unlocked
// by completing the one before, 6 and 7 priced 20 and 25 coins and the rest 10, driven by clicks
// on the buttons.
#include "ItemButtonsTestSupport.h"

#include "Engine/Core/Runtime.h"

#include <string>
#include <vector>

using namespace ItemButtonsTesting;
using Result = Brantel::UI::Dialogs::Components::DialogResultType;

namespace {

class MenuFixtureTest : public ItemButtonsTest {
protected:
    // Takes the place of StartMenuGame and MakeMenu: the game and the menu both come from the
    // loaded scene, so the two pointers are looked up afterwards. Two frames then pass before a
    // test reads the buttons.
    void SetUp() override
    {
        ItemButtonsTest::SetUp();
        ASSERT_TRUE(runtime().LoadSceneNow("LevelMenu")) << log().Dump();
        Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
        gameManager = GameManager::Instance();
        menu = Engine::GameObject::Find("LevelGrid");
        Step(2);
    }

    Engine::GameObject* menu = nullptr;
};

} // namespace

TEST_F(MenuFixtureTest, TheMenuShowsLocksAndPricesAsTheLevelsAreSetUp)
{
    // SetUp does not check the lookup of the grid, so it is done here before the first use.
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(Buttons(menu).size(), 20u) << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    for (int32_t number = 1; number <= 20; ++number) {
        SCOPED_TRACE(number);
        const LevelButton* button = ButtonOf(menu, number);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(TextOf(button, "Name"), "Level " + std::to_string(number));
        EXPECT_EQ(Shows(button, "Lock"), number > 1);
        const bool priced = number >= 6;
        EXPECT_EQ(Shows(button, "ValueToUnlock"), priced) << "completion levels show no price";
        if (priced) {
            // Level 6 shows x20, level 7 shows x25, and 8 to 20 show x10.
            EXPECT_EQ(TextOf(button, "ValueToUnlockAmount"), number == 6 ? "x20" : number == 7 ? "x25" : "x10");
        }
    }
}

TEST_F(MenuFixtureTest, BuyingWithEnoughAndWithTooFewCoinsThenPlaying)
{
    // 30 coins pay for level 7 at 25 and leave 5, which is then too little for level 6 at 20. One
    // amount thus covers both outcomes.
    gameManager->Player()->SetCoins(30);
    Step();
    Click(ButtonOf(menu, 7)); // 25 coins
    ASSERT_EQ(OpenDialogs().size(), 1u) << log().Dump();
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text"), "You have unlocked Level 7!");
    Close(Result::Ok);
    EXPECT_TRUE(LevelNumber(7)->IsUnlocked());
    EXPECT_EQ(gameManager->Player()->Coins(), 5);
    // Lets some frames pass before the lock is checked, whereas the level itself must be unlocked
    // at once.
    Step(30);
    EXPECT_FALSE(Shows(ButtonOf(menu, 7), "Lock"));

    Click(ButtonOf(menu, 6)); // 20 coins, 5 left
    ASSERT_EQ(OpenDialogs().size(), 1u);
    EXPECT_EQ(DialogText(OpenDialogs()[0], "ph_Text"), "You need 20 coins to unlock Level 6.");
    Close(Result::Ok);
    EXPECT_FALSE(LevelNumber(6)->IsUnlocked());
    // The refused purchase must not take any coins.
    EXPECT_EQ(gameManager->Player()->Coins(), 5);

    Click(ButtonOf(menu, 3)); // unlocked by completion only: nothing to buy
    EXPECT_TRUE(OpenDialogs().empty());

    // The same button that bought the level before now plays it: it selects level 7 and leads to
    // that level's scene.
    Click(ButtonOf(menu, 7));
    EXPECT_EQ(gameManager->Levels()->Selected()->Number(), 7);
    Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Level7");
}
