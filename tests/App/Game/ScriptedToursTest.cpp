/*
 * Plays longer sessions of the built game from scripted taps and checks the state each run leaves
 * in its dump. Button positions are measured first by loading the scenes in the test process; each
 * run is then a new process that starts from the beginning. The runs of one test share a data
 * folder, which is how a painting can pass from one to the next, so the order of runs matters
 * there.
 */
#include "GameRun.h"

#include "../AppTest.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

#include <filesystem>

using namespace Engine;

namespace {

// Longer runs of the built program, read back from its dumps.
class ScriptedToursTest : public AppTest {
protected:
    // Loads the scene anew on each call, replacing the one before, so buttons of different scenes
    // can be measured one after another.
    Vector2 ButtonCentre(const std::string& scene, const std::string& path)
    {
        EXPECT_TRUE(runtime().LoadSceneNow(scene)) << log().Dump();
        Step();
        Canvas::ForceUpdateCanvases();
        GameObject* go = GameObject::Find(path);
        auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        EXPECT_NE(rect, nullptr) << path;
        if (!rect)
            return {};
        const Rect r = rect->worldRect();
        return {std::round(r.x + r.width / 2), std::round(r.y + r.height / 2)};
    }
    static nlohmann::json Tap(double time, Vector2 at)
    {
        return {{"time", time}, {"type", "tap"}, {"x", at.x}, {"y", at.y}, {"duration", 0.05}};
    }
    // Writes the events as the input script, runs the game for `frames` frames and returns the
    // parsed dump. A failed run or an empty dump is recorded as a test failure, yet an empty
    // object is still returned and the caller goes on. `args` is a copy, so callers can reuse
    // their list.
    nlohmann::json RunGame(std::vector<std::string> args, const nlohmann::json& events, int frames)
    {
        const std::string script = out.path() + "/script.json", dump = out.path() + "/dump.json";
        Testing::WriteFile(script, events.dump());
        // Each run writes to the same path; without this, a run that left no dump would be judged
        // by the previous one's.
        std::filesystem::remove(dump);
        args.insert(args.end(), {"--headless", "--frames", std::to_string(frames), "--input", script, "--dump", dump,
                                 "--data-dir", out.path() + "/data"});
        const GameRun::Result r = GameRun::Run(args);
        EXPECT_EQ(r.status, 0) << r.output;
        const std::string text = Testing::ReadFile(dump);
        EXPECT_FALSE(text.empty()) << r.output;
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }
    // Sizes of the banners on show, in the dump's order; banners that are listed but not showing
    // are left out.
    static std::vector<std::string> ShowingBanners(const nlohmann::json& dump)
    {
        std::vector<std::string> sizes;
        for (const nlohmann::json& banner : dump.at("banners"))
            if (banner.at("showing").get<bool>())
                sizes.push_back(banner.at("size").get<std::string>());
        return sizes;
    }
    Testing::TempDir out;
};

// Menu, car, back through the full-screen advert, many times over: each scene shows its own
// banner and no other, however long the session.
TEST_F(ScriptedToursTest, OneBannerInEverySceneAfterManyVisits)
{
    const Vector2 car = ButtonCentre("Menu", "Canvas/CarButton");
    const Vector2 back = ButtonCentre("Car", "Canvas/BackButton");
    constexpr int kTrips = 25;
    constexpr double kTrip = 1.6; // 0.8 s in each scene: both banners load in 0.5 s
    nlohmann::json events = nlohmann::json::array();
    // Trip n taps the car at 0.2 + 1.6n and back at 1.0 + 1.6n seconds, so the last of the 25
    // leaves the car at 39.4 s.
    for (int trip = 0; trip < kTrips; ++trip) {
        events.push_back(Tap(0.2 + kTrip * trip, car));
        events.push_back(Tap(1.0 + kTrip * trip, back));
    }
    // The script never taps the advert's close box, so the trips rely on this option to get past
    // it.
    const std::vector<std::string> args = {"--scene", "Menu", "--ad-auto-close", "0"};
    // 1.6 x 25 + 0.15 = 40.15 s, or about 2409 frames: 0.75 s after the last tap on back, enough
    // for the menu's banner to load, and just before a further trip would start at 40.2 s.
    const int inMenu = static_cast<int>((kTrip * kTrips + 0.15) * 60); // before the next trip would start
    const nlohmann::json menu = RunGame(args, events, inMenu);
    EXPECT_EQ(menu.value("activeScene", ""), "Menu");
    EXPECT_EQ(menu.value("fullScreenAdvertsShown", 0), kTrips) << "every trip went the whole way";
    EXPECT_EQ(ShowingBanners(menu), std::vector<std::string>{"smart"});

    // One more tap at 40.2 s. The whole session is replayed from the start and runs 60 frames
    // longer, which leaves about 0.95 s in the car for its banner to load.
    events.push_back(Tap(0.2 + kTrip * kTrips, car));
    const nlohmann::json model = RunGame(args, events, inMenu + 60);
    EXPECT_EQ(model.value("activeScene", ""), "Car");
    EXPECT_EQ(ShowingBanners(model), std::vector<std::string>{"320x50"});
    EXPECT_LE(model.at("banners").size(), 2u) << "destroyed banners are not kept";
}

// A painting outlives the program: painted in one run, there in the next; started afresh in a
// third, gone in the fourth.
TEST_F(ScriptedToursTest, ThePaintingIsRestoredAfterARestart)
{
    const Vector2 finish = ButtonCentre("Car", "Canvas/FinishButton");
    const Vector2 swatch = ButtonCentre("Car", "Canvas/Palette/Viewport/Content/Swatch9");
    const Vector2 afresh = ButtonCentre("Car", "Canvas/AfreshButton");
    const std::vector<std::string> args = {"--scene", "Car"};

    // The finish is chosen before the colour; both taps fall within the one second of the run.
    const nlohmann::json painted = RunGame(args, nlohmann::json::array({Tap(0.3, finish), Tap(0.6, swatch)}), 60);
    const nlohmann::json* body = GameRun::FindObject(painted, "/Car");
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(GameRun::MaterialNames(*body), std::vector<std::string>{"Sunflower (Instance)"});

    // No events at all, so the painted material can only have come from the data folder. The body
    // is looked up again because the pointer belongs to one dump.
    const nlohmann::json restarted = RunGame(args, nlohmann::json::array(), 10);
    body = GameRun::FindObject(restarted, "/Car");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(GameRun::MaterialNames(*body), std::vector<std::string>{"Sunflower (Instance)"});

    // Only what this run saves matters, so its dump is dropped; RunGame still checks that it ended
    // well.
    RunGame(args, nlohmann::json::array({Tap(0.3, afresh)}), 40);
    const nlohmann::json fresh = RunGame(args, nlohmann::json::array(), 10);
    body = GameRun::FindObject(fresh, "/Car");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(GameRun::MaterialNames(*body), std::vector<std::string>{"CandyRed"});
}

// The music object of the menu carries on into a model scene instead of starting again there.
TEST_F(ScriptedToursTest, MusicCarriesOnFromTheMenuIntoAModel)
{
    const Vector2 car = ButtonCentre("Menu", "Canvas/CarButton");
    // The tap comes at 1.0 s of a two-second run. Music started anew in the car could have played
    // for one second at most, so a time above 1.5 s shows that it carried on.
    const nlohmann::json dump = RunGame({"--scene", "Menu"}, nlohmann::json::array({Tap(1.0, car)}), 120);
    EXPECT_EQ(dump.value("activeScene", ""), "Car");
    int musicObjects = 0;
    // Each comparison adds 0 or 1. Exactly one is expected: none would mean the object was lost in
    // the scene change, two that the car scene had added its own.
    for (const nlohmann::json& object : dump.at("objects"))
        musicObjects += object.at("path") == "/Music";
    EXPECT_EQ(musicObjects, 1);
    ASSERT_TRUE(dump.contains("music"));
    EXPECT_TRUE(dump.at("music").at("playing").get<bool>());
    EXPECT_GT(dump.at("music").at("time").get<float>(), 1.5f) << "two seconds in: it did not restart in the car";
}

} // namespace
