/*
 * Starts a game with three automatically created levels, attaches one text display at a time and
 * compares the text it shows with an exact string or a prefix. The fixture starts the game and
 * sets the language, and Add passes a configure callback to the base fixture, so a display gets
 * its counter, text or key through that callback. After that the tests change the player, the
 * selected level or the language and read the shared text again. Some checks call Step first and
 * some do not, and that difference shows which updates must appear at once.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/ShowLevelInfo.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/Components/ShowPlayerCounter.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Brantel/Text/Culture.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"
#include "support/DisplayTest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::Components::ShowLevelInfo;
using Brantel::GameStructure::Players::Components::ShowPlayerCounter;
using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::ObjectModel::LocalisableText;
using Engine::GameObject;
using Engine::LogType;

namespace {

class ShowGameItemDisplaysTest : public Testing::DisplayTest {
protected:
    GameManager* StartGame()
    {
        GameManager* gm = DisplayTest::StartGame([](GameManager& manager) {
            manager.LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
            // Level 3 is the highest number the tests select, so fewer than three levels would
            // break the selection test.
            manager.NumberOfAutoCreatedLevels = 3;
        });
        // Expected texts such as "Coins: 2" are the English ones, so the language is fixed here
        // and not left to whatever was set before.
        GlobalLocalisation::SetLanguage("English");
        return gm;
    }

    template <class T>
    T* Add(const std::function<void(T&)>& configure)
    {
        return AddTextDisplay<T>(configure);
    }
};

} // namespace

TEST_F(ShowGameItemDisplaysTest, ACounterIsShownThroughItsFormat)
{
    struct Case {
        const char* counter;
        std::optional<std::string> format;
        std::function<void(Brantel::GameStructure::Players::ObjectModel::Player&)> set;
        const char* culture;
        std::string expected;
    };
    // The placeholders used are {0} amount, {1} best, {4} minimum, {5} maximum and {6} percent. A
    // missing format and an empty one both give the plain amount. The cases share one player, so
    // their order matters: the second expects a best of 8, which would read 1234 if the case that
    // sets 1234 coins ran before it.
    const std::vector<Case> cases = {
        {"Coins", "{0}/{5}", [](auto& p) { p.SetCoins(3); }, "en_US", "3/2147483647"},
        {"Coins", "{0} best {1} min {4}",
         [](auto& p) {
             p.SetCoins(8);
             p.SetCoins(3);
         },
         "en_US", "3 best 8 min 0"},
        {"Coins", std::nullopt, [](auto& p) { p.SetCoins(1234); }, "en_US", "1234"},
        {"Coins", "", [](auto& p) { p.SetCoins(7); }, "en_US", "7"},
        {"Health", std::nullopt, [](auto& p) { p.SetHealth(0.25f); }, "en_US", "0.25"},
        {"Health", std::nullopt, [](auto& p) { p.SetHealth(0.25f); }, "de_DE", "0,25"},
        {"Health", "{0:0.0} of {5:0.0} ({6:0}%)", [](auto& p) { p.SetHealth(0.5f); }, "en_US", "0.5 of 1.0 (50%)"},
    };
    GameManager* gm = StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.counter) + " " + c.format.value_or("(none)") + " " + c.culture);
        // The text is checked right after Add without a Step, so the culture and the amount have
        // to be in place before the display is created.
        Brantel::Text::Culture::SetCurrent(c.culture);
        c.set(*gm->Player());
        ShowPlayerCounter* display = Add<ShowPlayerCounter>([&c](ShowPlayerCounter& d) {
            d.Counter = c.counter;
            d.SetText(LocalisableText::CreateNonLocalised(c.format));
        });
        EXPECT_EQ(text->text(), c.expected);
        // Removes this case's display before the next case changes the same player.
        Engine::Object::DestroyImmediate(display->gameObject());
    }
}

TEST_F(ShowGameItemDisplaysTest, ACounterDisplayFollowsItsCounterOnlyAndTheLanguage)
{
    GameManager* gm = StartGame();
    gm->Player()->SetCoins(2);
    Add<ShowPlayerCounter>([](ShowPlayerCounter& d) {
        d.Counter = "Coins";
        d.SetText(LocalisableText::CreateLocalised("Coins.Format"));
    });
    EXPECT_EQ(text->text(), "Coins: 2");

    gm->Player()->SetCoins(9);
    Step();
    EXPECT_EQ(text->text(), "Coins: 9");

    // Overwriting the text by hand makes a rewrite visible: if the score change refreshed this
    // display, the marker would be replaced by "Coins: 9".
    text->SetText("marker");
    gm->Player()->SetScore(50);
    Step();
    EXPECT_EQ(text->text(), "marker") << "another counter's change does not rewrite it";

    // No counter changes here, so the new text, still with the amount 9, can come only from the
    // language change.
    GlobalLocalisation::SetLanguage("French");
    Step();
    EXPECT_EQ(text->text(), "Pièces : 9");
}

TEST_F(ShowGameItemDisplaysTest, LevelInfoFollowsTheSelection)
{
    GameManager* gm = StartGame();
    Add<ShowLevelInfo>([](ShowLevelInfo& d) { d.Text = LocalisableText::CreateLocalised("Level.Format"); });
    // Builds the expectation from the live level's own name, which is optional, so the test does
    // not depend on how levels are named.
    auto expected = [gm](int32_t number) {
        return "Level " + std::to_string(number) + ": " + gm->Levels()->GetItem(number)->Name().value_or("");
    };
    EXPECT_EQ(text->text(), expected(1));
    // There is no Step before the next check, so the display has to react within the SetSelected
    // call.
    gm->Levels()->SetSelected(3);
    EXPECT_EQ(text->text(), expected(3));
}

TEST_F(ShowGameItemDisplaysTest, TheDeprecatedKeyIsCopiedIntoTheTextWithAWarning)
{
    StartGame();
    ShowLevelInfo* display = Add<ShowLevelInfo>([](ShowLevelInfo& d) {
        d.Text = LocalisableText::CreateLocalised("");
        d.Key = "Level.Format";
    });
    EXPECT_EQ(log().Count(LogType::Warning,
                          "The Key property on the ShowXxxInfo component on Display is deprecated and will be removed. "
                          "Copy the value over to the Text property instead and set Key to empty."),
              1);
    EXPECT_EQ(display->Text.Data, "Level.Format");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the level's name after "Level 1: " stays open.
    EXPECT_EQ(text->text().rfind("Level 1: ", 0), 0u) << text->text();
}
