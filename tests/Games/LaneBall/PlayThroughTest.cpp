/*
 * Plays whole levels on scripted input and checks how they end, what is saved and how the windows
 * over the level behave. Each test starts the game as a separate process for a set number of
 * frames, at 60 a second, and reads only the dump written at the end. To see an intermediate
 * state, a test runs a shorter script first and then a longer one that repeats the same events and
 * adds the next. Runs on the same data folder carry progress over, which the tests of saving and
 * of the rating prompt depend on.
 */
#include "LaneBallRun.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

// The level scene played end to end by the built program on scripted input, checked on its
// state dump.

namespace {

using LaneBallRun::Tap;
using nlohmann::json;

// `world` counts from 1 and is turned into an index, while a level is found by its own number. The
// result refers into `dump`, so the dump must outlive it.
const json& Level(const json& dump, int world, int number)
{
    for (const json& level : dump.at("game").at("worlds").at(world - 1).at("levels"))
        if (level.at("number") == number)
            return level;
    // A reference cannot stand for a missing level, so this throws and the running test fails.
    throw std::runtime_error("no level " + std::to_string(number));
}

// False means either inactive or not there at all. A check for false is therefore weaker than one
// for true, and several tests pair the two, such as Won with Lost.
bool ActiveInHierarchy(const json& dump, const std::string& suffix)
{
    const json* object = LaneBallRun::FindObjectEnding(dump, suffix);
    return object && object->at("activeInHierarchy").get<bool>();
}

class PlayThroughTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return out.path() + "/" + name; }
    // Returns the path it has written, so that a script can be made right inside an argument list.
    std::string Script(const std::string& name, const json& events) const
    {
        Testing::WriteFile(Path(name), events.dump());
        return Path(name);
    }
    // New for each test, so the data folder called "data" in several tests is never shared between
    // them.
    Testing::TempDir out;
};

TEST_F(PlayThroughTest, SteeringThroughEveryPickupWinsLevelOneWithAllStarsAndUnlocksLevelTwo)
{
    const json level = LaneBallRun::LevelScene(1);
    ASSERT_TRUE(level.is_object());
    const std::string data = Path("data");
    // The 1.5 seconds past the flag give the game-over window time to open before the dump is
    // written.
    const LaneBallRun::Result won =
        LaneBallRun::Run({"--scene", "Level1", "--data-dir", data, "--input",
                          Script("steer.json", LaneBallRun::SteerThroughPickups(level)), "--frames",
                          std::to_string(LaneBallRun::FramesToFinish(level, 1.5f))},
                         Path("won.json"));
    ASSERT_EQ(won.status, 0) << won.output;
    const json& game = won.dump.at("game");
    EXPECT_TRUE(game.at("levelManager").at("finished").get<bool>()) << won.output;
    // One bit for each star: 1 + 2 + 4 = 7.
    EXPECT_EQ(game.at("levelManager").at("starsWon"), 7) << "stars 1, 2 and the one behind the gate";
    EXPECT_FLOAT_EQ(game.at("player").at("health").get<float>(), 1.0f) << "no spike was hit";
    EXPECT_FALSE(LaneBallRun::FindObject(won.dump, "/Items/Bonus Gate")->at("activeSelf").get<bool>())
        << "every coin opens the gate";
    EXPECT_EQ(LaneBallRun::FindObjectEnding(won.dump, "/Coin 1"), nullptr) << "collected coins are gone";
    // Holds because the data folder is new: the player began with nothing, so the total is what
    // this level gave.
    EXPECT_EQ(game.at("player").at("coins"), game.at("levelManager").at("coins"));

    // The game-over window shows the win with three stars.
    EXPECT_TRUE(ActiveInHierarchy(won.dump, "/Dialog/Panel/Won")) << won.output;
    EXPECT_FALSE(ActiveInHierarchy(won.dump, "/Dialog/Panel/Lost"));
    // Both pictures of each star are checked, since showing the won one without hiding the other
    // would be wrong too.
    for (const std::string star : {"Star1", "Star2", "Star3"}) {
        EXPECT_TRUE(ActiveInHierarchy(won.dump, "/Stars/" + star + "/Won")) << star;
        EXPECT_FALSE(ActiveInHierarchy(won.dump, "/Stars/" + star + "/NotWon")) << star;
    }
    EXPECT_TRUE(Level(won.dump, 1, 2).at("unlocked").get<bool>()) << "completion unlocks the next level";

    // A new start on the same data folder finds the progress.
    const LaneBallRun::Result again =
        LaneBallRun::Run({"--scene", "Level1", "--data-dir", data, "--frames", "2"}, Path("again.json"));
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(Level(again.dump, 1, 2).at("unlocked").get<bool>());
    // Winning level 1 must open just the next level and not the whole world.
    EXPECT_FALSE(Level(again.dump, 1, 3).at("unlocked").get<bool>());
    EXPECT_EQ(Level(again.dump, 1, 1).at("starsWon"), 7);
    EXPECT_GT(Level(again.dump, 1, 1).at("highScore").get<int>(), 0);
    EXPECT_EQ(again.dump.at("game").at("player").at("coins"), game.at("player").at("coins"));
}

TEST_F(PlayThroughTest, LeftInTheMiddleLaneTheBallLosesLevelOneByHealth)
{
    const json level = LaneBallRun::LevelScene(1);
    // No input script is passed, so the ball stays in the middle lane. The run is as long as a
    // winning one, which gives the ball time to reach the flag if the loss failed to stop it.
    const LaneBallRun::Result lost = LaneBallRun::Run({"--scene", "Level1", "--data-dir", Path("data"), "--frames",
                                                       std::to_string(LaneBallRun::FramesToFinish(level, 1.5f))},
                                                      Path("lost.json"));
    ASSERT_EQ(lost.status, 0) << lost.output;
    const json& game = lost.dump.at("game");
    EXPECT_TRUE(game.at("levelManager").at("finished").get<bool>());
    // The last hit may take health below zero, so the test does not ask for exactly 0.
    EXPECT_LE(game.at("player").at("health").get<float>(), 0.0f);
    const json* ball = LaneBallRun::FindObject(lost.dump, "/Ball");
    ASSERT_NE(ball, nullptr);
    const json* flag = LaneBallRun::FindObject(lost.dump, "/Items/Flag");
    ASSERT_NE(flag, nullptr);
    // The margin of 5 units keeps a ball that stopped just in front of the flag from passing as
    // one that was halted earlier.
    EXPECT_LT(ball->at("position").at(2).get<float>(), flag->at("position").at(2).get<float>() - 5)
        << "the ball stops where the level was lost, short of the flag";
    EXPECT_TRUE(ActiveInHierarchy(lost.dump, "/Dialog/Panel/Lost")) << lost.output;
    EXPECT_FALSE(ActiveInHierarchy(lost.dump, "/Dialog/Panel/Won"));
    EXPECT_FALSE(Level(lost.dump, 1, 2).at("unlocked").get<bool>()) << "a lost level unlocks nothing";
}

// The button's centre is 20 + 40 units from two edges: 1280 - 60 = 1220 across and 720 - 60 = 660
// up, with y counted from the bottom. The second run repeats the pause and adds the tap on Resume.
TEST_F(PlayThroughTest, ThePauseButtonHoldsTheLevelInThePauseWindowAndResumeGoesOn)
{
    // The pause button sits in the top right corner (80 units, 20 from the edges, 1:1 at 1280x720).
    const json pauseAt = json::array({1220, 660});
    // 150 frames are 2.5 seconds, so the level has 1.5 seconds after the tap in which a pause that
    // did not hold would show.
    const LaneBallRun::Result paused =
        LaneBallRun::Run({"--scene", "Level1", "--data-dir", Path("data"), "--frames", "150", "--input",
                          Script("pause.json", json::array({Tap(1.0, pauseAt)}))},
                         Path("paused.json"));
    ASSERT_EQ(paused.status, 0) << paused.output;
    const json& manager = paused.dump.at("game").at("levelManager");
    EXPECT_TRUE(manager.at("paused").get<bool>()) << paused.output;
    EXPECT_EQ(paused.dump.at("timeScale"), 0);
    EXPECT_NEAR(manager.at("secondsRunning").get<float>(), 1.05f, 0.1f) << "the level clock stops at the tap";
    EXPECT_TRUE(ActiveInHierarchy(paused.dump, "PauseWindow/Dialog"));
    const json* ball = LaneBallRun::FindObject(paused.dump, "/Ball");
    ASSERT_NE(ball, nullptr);
    // At 6 units a second the ball is near z 6.3 when the pause takes hold; without it, 2.5
    // seconds would have brought it to about 15.
    EXPECT_LT(ball->at("position").at(2).get<float>(), 7.0f) << "the ball stays where it was paused";
    EXPECT_EQ(ball->at("position").at(0), 0) << "a tap on the pause button does not steer";

    // The place of the Resume button comes from the paused run. It fits the next run because both
    // scripts are the same up to the second tap.
    const json* resume = LaneBallRun::FindObjectEnding(paused.dump, "/Buttons/Resume");
    ASSERT_NE(resume, nullptr);
    const LaneBallRun::Result resumed =
        LaneBallRun::Run({"--scene", "Level1", "--data-dir", Path("data"), "--frames", "240", "--input",
                          Script("resume.json", json::array({Tap(1.0, pauseAt), Tap(2.0, resume->at("position"))}))},
                         Path("resumed.json"));
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    EXPECT_FALSE(resumed.dump.at("game").at("levelManager").at("paused").get<bool>()) << resumed.output;
    EXPECT_EQ(resumed.dump.at("timeScale"), 1);
    EXPECT_FALSE(ActiveInHierarchy(resumed.dump, "PauseWindow/Dialog"));
    // 240 frames are 4 seconds, and the pause lasts from 1.0 to 2.0, which leaves 3.0 on the level
    // clock.
    EXPECT_NEAR(resumed.dump.at("game").at("levelManager").at("secondsRunning").get<float>(), 3.0f, 0.15f)
        << "four seconds of frames less the second spent paused";
}

TEST_F(PlayThroughTest, TheBackKeyPausesIntoThePauseWindowAndAgainResumes)
{
    // A press lasts 0.05 seconds, about three frames, and has to count once: a key read anew on
    // each of those frames would switch the pause back and forth.
    const json escape1 = {{"time", 1.0}, {"type", "key"}, {"key", "escape"}, {"duration", 0.05}};
    const json escape2 = {{"time", 2.0}, {"type", "key"}, {"key", "escape"}, {"duration", 0.05}};
    const LaneBallRun::Result paused =
        LaneBallRun::Run({"--scene", "Level1", "--data-dir", Path("data"), "--frames", "150", "--input",
                          Script("pause.json", json::array({escape1}))},
                         Path("paused.json"));
    ASSERT_EQ(paused.status, 0) << paused.output;
    const json& manager = paused.dump.at("game").at("levelManager");
    EXPECT_TRUE(manager.at("paused").get<bool>()) << paused.output;
    EXPECT_EQ(paused.dump.at("timeScale"), 0);
    EXPECT_NEAR(manager.at("secondsRunning").get<float>(), 1.0f, 0.1f) << "the level clock stops at the key";
    EXPECT_TRUE(ActiveInHierarchy(paused.dump, "PauseWindow/Dialog"));

    // The same key now closes what it opened, so this script is the first one with a second press
    // at 2.0 seconds.
    const LaneBallRun::Result resumed =
        LaneBallRun::Run({"--scene", "Level1", "--data-dir", Path("data"), "--frames", "240", "--input",
                          Script("resume.json", json::array({escape1, escape2}))},
                         Path("resumed.json"));
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    EXPECT_FALSE(resumed.dump.at("game").at("levelManager").at("paused").get<bool>()) << resumed.output;
    EXPECT_EQ(resumed.dump.at("timeScale"), 1);
    EXPECT_FALSE(ActiveInHierarchy(resumed.dump, "PauseWindow/Dialog")) << "the second press closes the window";
    EXPECT_NEAR(resumed.dump.at("game").at("levelManager").at("secondsRunning").get<float>(), 3.0f, 0.15f)
        << "four seconds of frames less the second spent paused";
}

TEST_F(PlayThroughTest, TheRatingPromptComesAtTheConfiguredPlayCount)
{
    // The count grows with each start and each level played: 2 after the first start's level,
    // 4 (the game's setting) after the second's.
    const json level = LaneBallRun::LevelScene(1);
    // Both runs use these same arguments, data folder included, so the second start continues the
    // count of the first. Without steering the level is lost, which shows that a lost level counts
    // as played.
    const std::vector<std::string> args = {"--scene",    "Level1",
                                           "--data-dir", Path("data"),
                                           "--frames",   std::to_string(LaneBallRun::FramesToFinish(level, 1.5f))};
    const LaneBallRun::Result first = LaneBallRun::Run(args, Path("first.json"));
    ASSERT_EQ(first.status, 0) << first.output;
    // One for the start and one for the level make 2; the second run adds the same again and
    // reaches 4.
    EXPECT_EQ(first.dump.at("game").at("timesPlayedForRatingPrompt"), 2);
    // Looks for the object itself and not its active state: below the set count the dialog must
    // not even have been created.
    EXPECT_EQ(LaneBallRun::FindObjectEnding(first.dump, "/GameFeedbackDialog(Clone)"), nullptr);
    const LaneBallRun::Result second = LaneBallRun::Run(args, Path("second.json"));
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.dump.at("game").at("timesPlayedForRatingPrompt"), 4);
    EXPECT_TRUE(ActiveInHierarchy(second.dump, "/GameFeedbackDialog(Clone)/Dialog")) << second.output;
}

TEST_F(PlayThroughTest, ChoosingFrenchInTheSettingsWindowChangesTheLabels)
{
    const json settingsAt = json::array({1146, 664}); // the menu's settings button, top right
    // Every call gets a data folder named after it, so each run starts in English with the window
    // closed and must repeat the taps of the steps before.
    const auto run = [&](const std::string& name, json taps, int frames) {
        const LaneBallRun::Result r =
            LaneBallRun::Run({"--scene", "Menu", "--data-dir", Path("data-" + name), "--frames", std::to_string(frames),
                              "--input", Script(name + ".json", taps)},
                             Path(name + "-dump.json"));
        EXPECT_EQ(r.status, 0) << r.output;
        return r.dump;
    };
    // Where the window's parts are is read from the program's own dumps, step by step.
    const json opened = run("open", json::array({Tap(0.5, settingsAt)}), 60);
    // Points into `opened`, as `ok` does further down; the dump is kept in a named variable so
    // that both stay valid for the last script.
    const json* dropdown = LaneBallRun::FindObjectEnding(opened, "/LanguageDropdown");
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(opened.at("game").at("language"), "English");
    // The window is open by the time of the second tap, as the first run showed at one second.
    const json listed = run("list", json::array({Tap(0.5, settingsAt), Tap(1.0, dropdown->at("position"))}), 90);
    const json* french = nullptr;
    // Searching by text finds the entry wherever the list has put it, and the active check leaves
    // out hidden copies of the same text.
    for (const json& object : listed.at("objects"))
        if (object.value("text", "") == "Français" && object.at("activeInHierarchy").get<bool>())
            french = &object;
    ASSERT_NE(french, nullptr) << "the open list names each language in itself";
    const json* ok = LaneBallRun::FindObjectEnding(opened, "/OkButton");
    ASSERT_NE(ok, nullptr);
    // The taps are half a second apart, giving each step time to open before the next one. Ok
    // comes last at 2.0, with half a second left for the window to close.
    const json chosen = run("chosen",
                            json::array({Tap(0.5, settingsAt), Tap(1.0, dropdown->at("position")),
                                         Tap(1.5, french->at("position")), Tap(2.0, ok->at("position"))}),
                            150);
    EXPECT_EQ(chosen.at("game").at("language"), "French");
    // The coin line joins a translated word with a number, so this checks that the text was built
    // again after the change and not only the fixed labels.
    EXPECT_EQ(LaneBallRun::FindObject(chosen, "/Canvas/Coins")->value("text", ""), "Pièces 0");
    EXPECT_FALSE(ActiveInHierarchy(chosen, "/Settings/Dialog")) << "Ok closes the window";
}

} // namespace
