/*
 * Plays level 1 headless for a chosen number of frames and judges the scene from the state dump
 * left at the end. Each test writes a steering script from the level's scene file, then calls its
 * own `at` lambda, which replays the level from the start and stops at the wanted frame. Frames
 * stand for time at 60 a second, so a moment is picked by frame count alone. The runs of a test
 * share one temporary folder, and a later dump overwrites the file of an earlier one, so checks
 * use the returned copies.
 */
#include "LaneBallRun.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>

// What a level scene does around the play: the camera, the sparkles, the HUD and the debug aids.

namespace {

using nlohmann::json;

// Matches by path ending, so clones count whatever their parent is. The leading slash in a suffix
// keeps names whole: "/Coin 1" matches neither "/Coin 10" nor "/Big Coin 1".
int Count(const json& dump, const std::string& suffix)
{
    int n = 0;
    for (const json& object : dump.at("objects")) {
        const std::string path = object.at("path");
        // The size check must come first: the subtraction is unsigned and would wrap round for a
        // path shorter than the suffix.
        n += path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return n;
}

TEST(LevelSceneTest, TheCameraFollowsTheBallAndSparklesGoWhenTheyHaveBurntOut)
{
    Testing::TempDir out;
    const json level = LaneBallRun::LevelScene(1);
    const std::string steer = out.path() + "/steer.json";
    Testing::WriteFile(steer, LaneBallRun::SteerThroughPickups(level).dump());
    // The first row of coins is met two seconds in (z 12 to 15 at 6 a second); the next one
    // four seconds in.
    const auto at = [&](int frames) {
        const LaneBallRun::Result r = LaneBallRun::Run({"--scene", "Level1", "--data-dir", out.path() + "/data",
                                                        "--input", steer, "--frames", std::to_string(frames)},
                                                       out.path() + "/dump.json");
        EXPECT_EQ(r.status, 0) << r.output;
        return r.dump;
    };
    // 130 frames are 2.17 seconds, or z 13: the first coin at z 12 is taken and its sparkle is
    // still young.
    const json burning = at(130);
    EXPECT_GE(Count(burning, "/Sparkle(Clone)"), 1) << "a collected coin leaves a sparkle";
    // 230 frames are 3.83 seconds. The row's last coin, at z 15, was met at 2.5 seconds, and the
    // next row has not been reached, so no new sparkle can hide one that failed to go.
    const json later = at(230);
    EXPECT_EQ(Count(later, "/Sparkle(Clone)"), 0) << "sparkles destroy themselves when finished";
    EXPECT_EQ(Count(later, "/Coin 1"), 0);

    const json* ball = LaneBallRun::FindObject(later, "/Ball");
    const json* camera = LaneBallRun::FindObject(later, "/Main Camera");
    ASSERT_TRUE(ball && camera);
    const json& b = ball->at("position");
    const json& c = camera->at("position");
    // Needed for the next check to mean something: with the ball still at x 0, a camera that never
    // moved sideways would pass too.
    EXPECT_NE(b.at(0).get<float>(), 0.0f) << "the ball was steered off the middle lane";
    EXPECT_NEAR(c.at(0).get<float>(), b.at(0).get<float>(), 0.05f);
    EXPECT_NEAR(c.at(1).get<float>() - b.at(1).get<float>(), 2.4f, 0.01f) << "at the same height above the ball";
    // The camera has the smaller z, hence the swapped operands. At 6 units a second one frame is
    // 0.1, so the tolerance allows about two frames of lag.
    EXPECT_NEAR(b.at(2).get<float>() - c.at(2).get<float>(), 5.2f, 0.2f) << "the same distance behind it";

#ifndef NDEBUG
    // The branch follows the build type of this test, so the game it runs must be built in the
    // same configuration.
    EXPECT_TRUE(std::filesystem::exists(out.path() + "/data/lane-ball-log.txt")) << "debug builds log to disk";
    EXPECT_NE(LaneBallRun::FindObject(later, "/Debugging"), nullptr) << "the Win and Lose buttons";
#else
    EXPECT_FALSE(std::filesystem::exists(out.path() + "/data/lane-ball-log.txt"));
    EXPECT_EQ(LaneBallRun::FindObject(later, "/Debugging"), nullptr) << "no debug aids outside debug builds";
#endif
}

/// z of the pickup `name` in a level's scene file.
float PickupZ(const json& level, const std::string& name)
{
    for (const json& root : level.at("objects"))
        if (root.at("fields").at("name") == "Items")
            for (const json& item : root.at("children"))
                if (item.at("fields").at("name") == name)
                    return item.at("components").at(0).at("fields").at("localPosition").at(2).get<float>();
    // This does not stop the test; the 0 returned only lets the caller carry on to its own checks.
    ADD_FAILURE() << "no " << name;
    return 0;
}

TEST(LevelSceneTest, TheHudShowsTheStarsCollectedSoFarAndTheLevelTime)
{
    Testing::TempDir out;
    const json level = LaneBallRun::LevelScene(1);
    const std::string steer = out.path() + "/steer.json";
    Testing::WriteFile(steer, LaneBallRun::SteerThroughPickups(level).dump());
    const float speed = 6.0f; // level 1
    const auto at = [&](int frames) {
        const LaneBallRun::Result r = LaneBallRun::Run({"--scene", "Level1", "--data-dir", out.path() + "/data",
                                                        "--input", steer, "--frames", std::to_string(frames)},
                                                       out.path() + "/dump.json");
        EXPECT_EQ(r.status, 0) << r.output;
        return r.dump;
    };
    // Which of the HUD's star icons show their won picture, in order.
    const auto lit = [](const json& dump) {
        // Unlit icons are in the list as false, so comparing whole vectors checks the number of
        // icons as well as their state.
        std::vector<bool> stars;
        for (const json& object : dump.at("objects")) {
            const std::string path = object.at("path");
            if (path.starts_with("/Hud/Stars/") && path.ends_with("/Won"))
                stars.push_back(object.at("activeInHierarchy").get<bool>());
        }
        return stars;
    };
    const auto time = [](const json& dump) {
        const json* text = LaneBallRun::FindObject(dump, "/Hud/Time");
        return text ? text->value("text", "") : "(no time)";
    };
    // The cast drops the fraction, so 7.9 seconds are expected to read as 7, not 8.
    const auto seconds = [](const json& dump) {
        return static_cast<int>(dump.at("game").at("levelManager").at("secondsRunning").get<float>());
    };

    const json start = at(3);
    EXPECT_EQ(lit(start), (std::vector<bool>{false, false, false})) << "one icon per star of the level";
    EXPECT_EQ(time(start), "Time 0");

    // Between the first star and the second.
    const float between = (PickupZ(level, "Star 1") + PickupZ(level, "Star 2")) / 2;
    // Distance over speed gives seconds, times 60 gives frames: a midpoint at z 48 would be 8
    // seconds, or 480 frames.
    const json one = at(static_cast<int>(between / speed * 60));
    // The value is a bit mask, with 1 for star 1 alone and 7 for all three.
    ASSERT_EQ(one.at("game").at("levelManager").at("starsWon"), 1) << "only star 1 is collected";
    EXPECT_EQ(lit(one), (std::vector<bool>{true, false, false}));
    EXPECT_GE(seconds(one), 7);
    EXPECT_EQ(time(one), "Time " + std::to_string(seconds(one)));
}

} // namespace
