#include "LaneBallRun.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>

// What a level scene does around the play: the camera, the sparkles and the debug log.

namespace {

using nlohmann::json;

int Count(const json& dump, const std::string& suffix)
{
    int n = 0;
    for (const json& object : dump.at("objects")) {
        const std::string path = object.at("path");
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
    const json burning = at(130);
    EXPECT_GE(Count(burning, "/Sparkle(Clone)"), 1) << "a collected coin leaves a sparkle";
    const json later = at(230);
    EXPECT_EQ(Count(later, "/Sparkle(Clone)"), 0) << "sparkles destroy themselves when finished";
    EXPECT_EQ(Count(later, "/Coin 1"), 0);

    const json* ball = LaneBallRun::FindObject(later, "/Ball");
    const json* camera = LaneBallRun::FindObject(later, "/Main Camera");
    ASSERT_TRUE(ball && camera);
    const json& b = ball->at("position");
    const json& c = camera->at("position");
    EXPECT_NE(b.at(0).get<float>(), 0.0f) << "the ball was steered off the middle lane";
    EXPECT_NEAR(c.at(0).get<float>(), b.at(0).get<float>(), 0.05f);
    EXPECT_NEAR(c.at(1).get<float>() - b.at(1).get<float>(), 2.4f, 0.01f) << "at the same height above the ball";
    EXPECT_NEAR(b.at(2).get<float>() - c.at(2).get<float>(), 5.2f, 0.2f) << "the same distance behind it";

#ifndef NDEBUG
    EXPECT_TRUE(std::filesystem::exists(out.path() + "/data/lane-ball-log.txt")) << "debug builds log to disk";
#endif
}

} // namespace
