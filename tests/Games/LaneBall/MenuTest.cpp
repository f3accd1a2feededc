/*
 * Taps through the menu, level select and character scenes of the built game and compares the
 * resulting state dumps. A typical test first looks at a scene without input to learn where a
 * button is, then starts the game again with a tap at that point. Runs that are given the same
 * data folder act as one player who restarts the game, while runs without one start as new
 * players. Preferences can be seeded between runs to set coins or a countdown without playing for
 * them. Frames count as time at 60 a second, so each run must last long enough after its last tap
 * for the effect to show.
 */
#include "LaneBallRun.h"

#include "Engine/Preferences/PrefsDatabase.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <regex>

// The menu and the level select driven by taps on the built program, checked on its state dump.

namespace {

using LaneBallRun::Tap;
using nlohmann::json;

// A missing object yields "(no <path>)" and one without text yields an empty string, so a failed
// comparison tells the two apart.
std::string Text(const json& dump, const std::string& path)
{
    const json* object = LaneBallRun::FindObject(dump, path);
    return object ? object->value("text", "") : "(no " + path + ")";
}

/// Stores `values` in the preferences of the data folder `folder`, as an earlier run would have.
void SeedPreferences(const std::string& folder, const std::vector<std::pair<std::string, Engine::PrefValue>>& values)
{
    // The database is local and is destroyed on return, before the next run of the game uses the
    // same folder. A failed ASSERT here leaves only this function; the calling test goes on.
    Engine::PrefsDatabase db;
    Engine::PrefsDatabase::Rows rows;
    ASSERT_TRUE(db.Open(folder, rows));
    std::vector<Engine::PrefsDatabase::Change> changes;
    // Binding by reference matters: a change holds pointers to the key and value, which must stay
    // those of `values` until the commit. Copies would be gone after each turn of the loop.
    for (const auto& [key, value] : values)
        changes.push_back({&key, &value});
    std::string error;
    ASSERT_TRUE(db.Commit(false, changes, error)) << error;
}

// The test framework builds a new fixture for each test, so names of runs need to be distinct only
// within one test.
class MenuTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return out.path() + "/" + name; }

    /// Runs `scene` for `frames` with `taps`, on a data folder of its own unless `data` is given.
    json Run(const std::string& name, const std::string& scene, const json& taps, int frames,
             const std::string& data = "")
    {
        // `name` becomes the script, the dump and, by default, the data folder. Using a name twice
        // in one test therefore overwrites the first two and continues on the progress stored in
        // the third.
        Testing::WriteFile(Path(name + ".json"), taps.dump());
        const LaneBallRun::Result r =
            LaneBallRun::Run({"--scene", scene, "--data-dir", data.empty() ? Path(name) : data, "--frames",
                              std::to_string(frames), "--input", Path(name + ".json")},
                             Path(name + "-dump.json"));
        // A failed run does not stop the test here. If it left no dump, the caller's first `at` on
        // the null value throws, and the framework reports that as a failure.
        EXPECT_EQ(r.status, 0) << r.output;
        return r.dump;
    }

    /// Where `path` is on screen in a first look at `scene`.
    json Where(const std::string& scene, const std::string& path)
    {
        // The run's name depends only on the scene, so repeated looks share one data folder, apart
        // from those of the tests' other runs. Nothing is tapped in them, so the scene stays as a
        // new player sees it.
        const json dump = Run("look-" + scene, scene, json::array(), 3);
        const json* object = LaneBallRun::FindObject(dump, path);
        if (!object)
            ADD_FAILURE() << "no " << path << " in " << scene;
        // The position of a canvas object is already a screen point and can go straight into a
        // tap. The fallback lies off the screen, so the tap made from it presses nothing.
        return object ? object->at("position") : json::array({-1, -1});
    }

    // Holds the scripts, dumps and data folders of the test's runs.
    Testing::TempDir out;
};

TEST_F(MenuTest, ALanguageButtonChangesTheLabelsOfTheMenu)
{
    const struct {
        const char* button;
        const char* language;
        const char* play;
        const char* settings;
        const char* hintStart;
    } cases[] = {
        {"LanguageFrench", "French", "Jouer", "Réglages", "Dirige avec"},
        {"LanguageGerman", "German", "Spielen", "Einstellungen", "Lenke mit"},
        {"LanguageSpanish", "Spanish", "Jugar", "Ajustes", "Dirige con"},
    };
    const json start = Run("english", "Menu", json::array(), 3);
    EXPECT_EQ(Text(start, "/Canvas/PlayButton/Label"), "Play");
    EXPECT_EQ(Text(start, "/Canvas/SettingsButton/Label"), "Settings");
    EXPECT_EQ(Text(start, "/Canvas/Title"), "Lane Ball") << "a label shows its text, never its key";
    // Each language runs on a data folder named after its button, so each change starts from
    // English and not from the language before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const json at = Where("Menu", std::string("/Canvas/Languages/") + c.button);
        // The tap at 0.3 seconds falls on frame 18 of 40, which leaves 22 frames for the labels to
        // change.
        const json dump = Run(c.button, "Menu", json::array({Tap(0.3, at)}), 40);
        EXPECT_EQ(dump.at("game").at("language"), c.language);
        EXPECT_EQ(Text(dump, "/Canvas/PlayButton/Label"), c.play);
        EXPECT_EQ(Text(dump, "/Canvas/SettingsButton/Label"), c.settings);
        // `rfind` with position 0 looks only at the beginning, so this is a test for a prefix; the
        // rest of the hint is left open.
        EXPECT_EQ(Text(dump, "/Canvas/Hint").rfind(c.hintStart, 0), 0u) << Text(dump, "/Canvas/Hint");
    }

    // English again after French, on the same data folder: the choice is kept and can be undone.
    const std::string data = Path("back-data");
    Run("to-french", "Menu", json::array({Tap(0.3, Where("Menu", "/Canvas/Languages/LanguageFrench"))}), 40, data);
    // No tap is scripted here, so French can come only from the data folder.
    const json kept = Run("kept", "Menu", json::array(), 3, data);
    EXPECT_EQ(Text(kept, "/Canvas/PlayButton/Label"), "Jouer") << "the language survives a restart";
    // The button's place is read from the separate look folder, where the menu is still in
    // English, and the tap is then made in the French menu. The test relies on the language
    // buttons standing in the same place in both.
    const json back = Run("to-english", "Menu",
                          json::array({Tap(0.3, Where("Menu", "/Canvas/Languages/LanguageEnglish"))}), 40, data);
    EXPECT_EQ(back.at("game").at("language"), "English");
    EXPECT_EQ(Text(back, "/Canvas/PlayButton/Label"), "Play");
}

TEST_F(MenuTest, PlayOpensTheLevelSelectWhereOnlyUnlockedLevelsLoad)
{
    // A tap that changes scene gets 90 frames: 0.3 seconds before it and 1.2 seconds for the new
    // scene to become active.
    const json played = Run("play", "Menu", json::array({Tap(0.3, Where("Menu", "/Canvas/PlayButton"))}), 90);
    EXPECT_EQ(played.at("activeScene"), "LevelSelect");

    const json select = Run("select", "LevelSelect", json::array(), 3);
    std::vector<json> levels;
    int worlds = 0;
    for (const json& object : select.at("objects")) {
        const std::string path = object.at("path");
        // 21 is the length of "/Canvas/LevelButtons/", and of the WorldButtons prefix below.
        // Finding no slash from there on keeps the buttons themselves and leaves out their
        // children, such as a label under a button.
        if (path.rfind("/Canvas/LevelButtons/", 0) == 0 && path.find('/', 21) == std::string::npos)
            levels.push_back(object);
        if (path.rfind("/Canvas/WorldButtons/", 0) == 0 && path.find('/', 21) == std::string::npos)
            ++worlds;
    }
    EXPECT_EQ(worlds, 2);
    // Stops the test on a wrong count, because the first two entries are indexed below.
    ASSERT_EQ(levels.size(), 5u) << "the five levels of the first world";

    const json first = Run("first", "LevelSelect", json::array({Tap(0.3, levels[0].at("position"))}), 90);
    EXPECT_EQ(first.at("activeScene"), "Level1");
    // This run has its own data folder, so nothing from the run that opened level 1 can have
    // unlocked level 2. A tap on a locked level must leave the scene as it is.
    const json second = Run("second", "LevelSelect", json::array({Tap(0.3, levels[1].at("position"))}), 90);
    EXPECT_EQ(second.at("activeScene"), "LevelSelect") << "level 2 is locked until level 1 is won";

    const json back =
        Run("back", "LevelSelect", json::array({Tap(0.3, Where("LevelSelect", "/Canvas/BackButton/Label"))}), 90);
    EXPECT_EQ(back.at("activeScene"), "Menu");
}

TEST_F(MenuTest, AWaitingFreePrizeIsClaimedOnceThroughItsDialog)
{
    const std::string data = Path("prize-data");
    // The look at a new player has to come before the seeding below, which replaces the countdown
    // in this same folder.
    const json first = Run("first", "Menu", json::array(), 3, data);
    EXPECT_FALSE(
        LaneBallRun::FindObject(first, "/Canvas/FreePrize/FreePrizeButton")->at("activeInHierarchy").get<bool>())
        << "a new player waits for the first prize";
    EXPECT_EQ(Text(first, "/Canvas/FreePrize/TimeToPrize").rfind("Next free prize in", 0), 0u);

    // The countdown ran out while the game was closed.
    SeedPreferences(data, {{"FreePrize.NextCountdownStart", std::string("01/01/2020 00:00:00")},
                           {"FreePrize.NextPrize", std::string("01/01/2020 00:10:00")}});
    const json waiting = Run("waiting", "Menu", json::array(), 3, data);
    // `claim` points into `waiting`, which must stay alive for the taps built from it later.
    // Checking the label's state in the hierarchy covers the button above it too.
    const json* claim = LaneBallRun::FindObject(waiting, "/Canvas/FreePrize/FreePrizeButton/Label");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->at("activeInHierarchy").get<bool>());
    const int coinsBefore = waiting.at("game").at("player").at("coins");

    // The run ends after one second with the dialog still open. The prize is then still unclaimed
    // in the data folder, which is what lets the next run tap the same button again.
    const json opened = Run("opened", "Menu", json::array({Tap(0.3, claim->at("position"))}), 60, data);
    const json* ok = nullptr;
    for (const json& object : opened.at("objects"))
        if (object.at("path").get<std::string>().starts_with("/Dialogs/") && object.value("text", "") == "OK" &&
            object.at("activeInHierarchy").get<bool>())
            ok = &object;
    ASSERT_NE(ok, nullptr) << "the prize dialog is open";
    // Guards the order of events: the button only opens the dialog, and a coin paid at this point
    // would show up here.
    EXPECT_EQ(opened.at("game").at("player").at("coins"), coinsBefore) << "coins come when the dialog closes";

    // Repeats the first tap and adds one on Ok at 1.5 seconds, later than the moment at which the
    // dialog was seen open. The last second of the 150 frames is left for closing and paying.
    const json claimed =
        Run("claimed", "Menu", json::array({Tap(0.3, claim->at("position")), Tap(1.5, ok->at("position"))}), 150, data);
    const int gained = claimed.at("game").at("player").at("coins").get<int>() - coinsBefore;
    // The prize varies from run to run, so the test accepts 10 to 19 and carries the actual gain
    // into the restart check.
    EXPECT_GE(gained, 10);
    EXPECT_LT(gained, 20);
    const json after = Run("after", "Menu", json::array(), 3, data);
    // Equality covers both ways to go wrong: coins lost on restart, and the same prize paid a
    // second time.
    EXPECT_EQ(after.at("game").at("player").at("coins").get<int>() - coinsBefore, gained) << "the coins are kept";
    EXPECT_FALSE(
        LaneBallRun::FindObject(after, "/Canvas/FreePrize/FreePrizeButton")->at("activeInHierarchy").get<bool>())
        << "a claimed prize starts a new countdown";
}

TEST_F(MenuTest, TheFreePrizeCountdownRunsOnTheGamesTime)
{
    // A headless run is far faster than the clock on the wall: ten seconds of play take a moment,
    // and a replay must see them as ten seconds all the same.
    const std::string early = Text(Run("early", "Menu", json::array(), 3), "/Canvas/FreePrize/TimeToPrize");
    // 603 frames against 3 are 600 frames more, or ten seconds at 60 a second. Each run has its
    // own new data folder, so both countdowns start from the beginning.
    const std::string later = Text(Run("later", "Menu", json::array(), 603), "/Canvas/FreePrize/TimeToPrize");
    const std::regex countdown(R"(Next free prize in (\d+) h (\d+) min (\d+) s)");
    // The matches refer to the characters of `early` and `later`, so both strings have to outlive
    // them.
    std::smatch a, b;
    ASSERT_TRUE(std::regex_match(early, a, countdown)) << early;
    ASSERT_TRUE(std::regex_match(later, b, countdown)) << later;
    // Turning everything into seconds makes the difference right across a minute or hour boundary:
    // 1 h 2 min 3 s is 3723, and ten seconds earlier in the countdown is 3733.
    const auto seconds = [](const std::smatch& m) {
        return std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
    };
    EXPECT_EQ(seconds(a) - seconds(b), 10) << early << " then " << later;
}

TEST_F(MenuTest, AWatchedAdvertGivesItsCoins)
{
    // 200 frames leave about three seconds after the tap for the advert to end and its dialog to
    // open.
    const json watched =
        Run("advert", "Menu", json::array({Tap(0.3, Where("Menu", "/Canvas/WatchAdvertButton/Label"))}), 200);
    // The player is new and starts with no coins, so the total is the reward itself.
    EXPECT_EQ(watched.at("game").at("player").at("coins"), 25);
    bool thanked = false;
    // Collects over the whole list, since the text may sit on any object under the dialogs; it
    // must also be active, so a hidden dialog does not count.
    for (const json& object : watched.at("objects"))
        thanked |= object.at("path").get<std::string>().starts_with("/Dialogs/") &&
                   object.value("text", "").find("25 coins") != std::string::npos &&
                   object.at("activeInHierarchy").get<bool>();
    EXPECT_TRUE(thanked) << "a dialog says what was earned";
}

TEST_F(MenuTest, ABallIsBoughtWithEnoughCoinsAndNotWithTooFew)
{
    const json menu = Run("menu", "Menu", json::array({Tap(0.3, Where("Menu", "/Canvas/CharactersButton/Label"))}), 90);
    EXPECT_EQ(menu.at("activeScene"), "Characters");

    // The second ball costs 25 coins; its button is the middle one of three.
    const json second = json::array({640, 360});
    // The -1 result serves both ways: the test requires a real point while a dialog should be
    // open, and -1 once it should be closed.
    const auto okAt = [](const json& dump) {
        for (const json& object : dump.at("objects"))
            if (object.at("path").get<std::string>().starts_with("/Dialogs/") && object.value("text", "") == "OK" &&
                object.at("activeInHierarchy").get<bool>())
                return object.at("position");
        return json::array({-1, -1});
    };
    // With a price of 25, 30 coins leave 5, while 24 are one short and must stay untouched.
    const struct {
        const char* name;
        int coins;
        bool unlocks;
        int coinsAfter;
    } cases[] = {{"enough", 30, true, 5}, {"too few", 24, false, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = Path(std::string("buy-") + c.name);
        // A first start on the folder comes before the seeding, so the coins are put into the
        // preferences of a player who already exists.
        Run(std::string("new-") + c.name, "Characters", json::array(), 3, data);
        SeedPreferences(data, {{"P0.TotalCoins", int32_t(c.coins)}});
        // Stops at one second with the offer open and unanswered, so nothing is bought and the
        // next run can repeat the same tap on the same folder.
        const json asked = Run(std::string("ask-") + c.name, "Characters", json::array({Tap(0.3, second)}), 60, data);
        EXPECT_EQ(asked.at("game").at("player").at("coins"), c.coins);
        const json ok = okAt(asked);
        ASSERT_NE(ok.at(0), -1) << "a click on a locked ball opens a dialog";
        // Ok on the offer, then Ok on the announcement (or on the refusal, which ends it).
        const json done = Run(std::string("done-") + c.name, "Characters",
                              json::array({Tap(0.3, second), Tap(1.3, ok), Tap(2.3, ok)}), 200, data);
        // The index counts from 0, so 1 is the second ball.
        EXPECT_EQ(done.at("game").at("characters").at(1).at("unlocked"), c.unlocks);
        EXPECT_EQ(done.at("game").at("player").at("coins"), c.coinsAfter);
        EXPECT_FALSE(done.at("game").at("characters").at(2).at("unlocked").get<bool>());
        // In the refusal case the tap at 2.3 seconds finds no dialog left to close. This check
        // also shows that it did not open another one.
        EXPECT_EQ(okAt(done).at(0), -1) << "no dialog is left open";
        const json again = Run(std::string("again-") + c.name, "Characters", json::array(), 3, data);
        EXPECT_EQ(again.at("game").at("characters").at(1).at("unlocked"), c.unlocks) << "kept after a restart";
    }
}

TEST_F(MenuTest, TheSecondWorldIsBoughtWithEnoughCoinsAndNotWithTooFew)
{
    const auto okAt = [](const json& dump) {
        for (const json& object : dump.at("objects"))
            if (object.at("path").get<std::string>().starts_with("/Dialogs/") && object.value("text", "") == "OK" &&
                object.at("activeInHierarchy").get<bool>())
                return object.at("position");
        return json::array({-1, -1});
    };
    // The second of the two world buttons, as the level select lays them out.
    const auto secondWorld = [](const json& dump) {
        // The count goes up only for direct children, because the conditions before it must hold
        // first. Labels inside a world button are therefore not taken for the second button.
        int n = 0;
        for (const json& object : dump.at("objects")) {
            const std::string path = object.at("path");
            if (path.rfind("/Canvas/WorldButtons/", 0) == 0 && path.find('/', 21) == std::string::npos && ++n == 2)
                return object.at("position");
        }
        return json::array({-1, -1});
    };
    // World 2 costs 40 coins.
    const struct {
        const char* name;
        int coins;
        bool unlocks;
        int coinsAfter;
    } cases[] = {{"enough", 45, true, 5}, {"too few", 39, false, 39}};
    // The price of 40 turns 45 coins into 5, and 39 are one short. Each case has its own data
    // folder, so a world bought in the first is still locked in the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = Path(std::string("world-") + c.name);
        // This run does double duty: it shows the world locked for a new player and gives the
        // button's position for the taps.
        const json fresh = Run(std::string("new-") + c.name, "LevelSelect", json::array(), 3, data);
        EXPECT_FALSE(fresh.at("game").at("worlds").at(1).at("unlocked").get<bool>());
        const json world = secondWorld(fresh);
        ASSERT_NE(world.at(0), -1);
        SeedPreferences(data, {{"P0.TotalCoins", int32_t(c.coins)}});
        const json asked = Run(std::string("ask-") + c.name, "LevelSelect", json::array({Tap(0.3, world)}), 60, data);
        const json ok = okAt(asked);
        ASSERT_NE(ok.at(0), -1) << "a click on a locked world opens a dialog";
        // Also shows that the seeded amount was loaded, without which the result after Ok would
        // prove nothing about the price.
        EXPECT_EQ(asked.at("game").at("player").at("coins"), c.coins) << "nothing is paid before Ok";
        const json done = Run(std::string("done-") + c.name, "LevelSelect",
                              json::array({Tap(0.3, world), Tap(1.3, ok), Tap(2.3, ok)}), 200, data);
        EXPECT_EQ(done.at("game").at("worlds").at(1).at("unlocked"), c.unlocks);
        EXPECT_EQ(done.at("game").at("player").at("coins"), c.coinsAfter);
        EXPECT_EQ(okAt(done).at(0), -1) << "no dialog is left open";
        const json again = Run(std::string("again-") + c.name, "LevelSelect", json::array(), 3, data);
        EXPECT_EQ(again.at("game").at("worlds").at(1).at("unlocked"), c.unlocks) << "kept after a restart";
        // The balance is checked after the restart as well as the lock, so a purchase that kept
        // the world but not the payment would be noticed.
        EXPECT_EQ(again.at("game").at("player").at("coins"), c.coinsAfter);
    }
}

} // namespace
