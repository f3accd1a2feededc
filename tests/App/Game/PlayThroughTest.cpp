#include "GameRun.h"

#include "../AppTest.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Services/Ads/InterstitialAd.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace {

// The whole way through, as a player goes: the splash, the menu, the car, three taps on the
// cabin, palette colour 5 on the body, a drag that turns and lifts it, back through the
// full-screen advert to the menu. The script's places come from the scenes themselves.
class PlayThroughTest : public AppTest {
protected:
    Vector2 ButtonCentre(const std::string& path)
    {
        Canvas::ForceUpdateCanvases();
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        if (!rect)
            return {};
        const Rect r = rect->worldRect();
        return {std::round(r.x + r.width / 2), std::round(r.y + r.height / 2)};
    }
    Vector2 ShapePoint(const std::string& path, Vector3 offset = {0, 0, 0})
    {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go)
            return {};
        const Vector3 p = Camera::main()->WorldToScreenPoint(go->transform()->position() + offset);
        const Vector2 point(std::round(p.x), std::round(p.y));
        EXPECT_EQ(PointerEvents::PickObject(point), go) << path << " is not under " << point.x << "," << point.y;
        return point;
    }
    static nlohmann::json Tap(double time, Vector2 at)
    {
        return {{"time", time}, {"type", "tap"}, {"x", at.x}, {"y", at.y}, {"duration", 0.1}};
    }

    void WriteScript()
    {
        ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
        Step();
        const Vector2 carButton = ButtonCentre("Canvas/CarButton");
        ASSERT_TRUE(runtime().LoadSceneNow("Car")) << log().Dump();
        Step();
        const Vector2 swatch5 = ButtonCentre("Canvas/Palette/Viewport/Content/Swatch5");
        const Vector2 back = ButtonCentre("Canvas/BackButton");
        const Vector2 cabin = ShapePoint("Car/Cabin");
        const Vector2 body = ShapePoint("Car", {-0.4f, -0.1f, -0.8f});
        const Rect closeBox = Ads::InterstitialAd::CloseBox();
        const Vector2 close(closeBox.x + closeBox.width / 2, closeBox.y + closeBox.height / 2);
        startYaw = GameObject::Find("Car")->transform()->eulerAngles().y;

        nlohmann::json events = nlohmann::json::array();
        events.push_back(Tap(3.5, carButton)); // the splash hands over to the menu after 3 s
        for (int tap = 0; tap < 3; ++tap)
            events.push_back(Tap(4.2 + 0.3 * tap, cabin));
        events.push_back(Tap(5.3, swatch5));
        events.push_back({{"time", 5.6}, {"type", "pointerDown"}, {"x", body.x}, {"y", body.y}});
        for (int step = 1; step <= 5; ++step)
            events.push_back({{"time", 5.6 + 0.1 * step},
                              {"type", "pointerMove"},
                              {"x", body.x - 30 * step},
                              {"y", body.y + 10 * step}});
        events.push_back({{"time", 6.3}, {"type", "pointerUp"}});
        events.push_back(Tap(6.8, back)); // the advert has long loaded: it shows
        events.push_back(Tap(7.6, close));
        script = out.path() + "/play.json";
        Testing::WriteFile(script, events.dump());
    }

    nlohmann::json RunFor(int frames)
    {
        const std::string dump = out.path() + "/dump" + std::to_string(frames) + ".json";
        // A data folder of its own: the game remembers paintings, and each run starts new.
        const std::string data = out.path() + "/data" + std::to_string(++runs);
        const GameRun::Result r = GameRun::Run(
            {"--headless", "--frames", std::to_string(frames), "--input", script, "--dump", dump, "--data-dir", data});
        EXPECT_EQ(r.status, 0) << r.output;
        const std::string text = Testing::ReadFile(dump);
        EXPECT_FALSE(text.empty()) << r.output;
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }

    Testing::TempDir out;
    int runs = 0;
    std::string script;
    float startYaw = 0;
};

TEST_F(PlayThroughTest, SplashMenuCarPaintTurnLiftAndBackThroughTheAdvert)
{
    WriteScript();
    ASSERT_FALSE(HasFailure());

    // In the car, after the drag (6.5 s).
    const nlohmann::json car = RunFor(400);
    ASSERT_EQ(car.value("activeScene", ""), "Car");
    const nlohmann::json* cabin = GameRun::FindObject(car, "/Car/Cabin");
    ASSERT_NE(cabin, nullptr);
    EXPECT_EQ(GameRun::MaterialNames(*cabin), std::vector<std::string>{"SunYellow"})
        << "three taps: Snow, Charcoal, SunYellow";
    const nlohmann::json* body = GameRun::FindObject(car, "/Car");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(GameRun::MaterialNames(*body), std::vector<std::string>{"Tangerine (Instance)"}) << "palette colour 5";
    const auto colour = body->at("renderers")[0]["materials"][0]["color"].get<std::vector<float>>();
    ASSERT_EQ(colour.size(), 4u);
    EXPECT_NEAR(colour[0], 0xF2 / 255.0f, 1e-3f);
    EXPECT_NEAR(colour[1], 0x8C / 255.0f, 1e-3f);
    EXPECT_NEAR(colour[2], 0x28 / 255.0f, 1e-3f);
    // 150 pixels left at 0.1 per pixel and 2 degrees per unit: +30 degrees; 50 pixels up at 0.01.
    EXPECT_NEAR(body->at("eulerAngles")[1].get<float>(), startYaw + 30, 0.01f);
    EXPECT_NEAR(body->at("position")[1].get<float>(), 0.5f, 1e-4f);
    EXPECT_EQ(car.at("fullScreenAdvertsShown"), 0);

    // The advert is up (7 s): the car is still there behind it.
    const nlohmann::json advert = RunFor(430);
    EXPECT_EQ(advert.value("activeScene", ""), "Car");
    EXPECT_EQ(advert.at("fullScreenAdvertsShown"), 1);

    // Closed, and back in the menu (8 s).
    const nlohmann::json menu = RunFor(480);
    EXPECT_EQ(menu.value("activeScene", ""), "Menu");
    EXPECT_EQ(menu.at("fullScreenAdvertsShown"), 1);
    EXPECT_EQ(GameRun::FindObject(menu, "/Car"), nullptr);
    EXPECT_NE(GameRun::FindObject(menu, "/Canvas/CarButton"), nullptr);
    EXPECT_FALSE(menu.at("audioPaused").get<bool>());
    // The car's banner went with the car; the menu's own shows once it has loaded (9 s).
    auto showing = [](const nlohmann::json& dump) {
        std::vector<std::string> sizes;
        for (const nlohmann::json& banner : dump.at("banners"))
            if (banner.at("showing").get<bool>())
                sizes.push_back(banner.at("size").get<std::string>());
        return sizes;
    };
    EXPECT_EQ(showing(menu), std::vector<std::string>{});
    EXPECT_EQ(showing(RunFor(540)), std::vector<std::string>{"smart"});
}

} // namespace

namespace {

TEST_F(PlayThroughTest, TheSameScriptGivesTheSameGameEveryTime)
{
    WriteScript();
    ASSERT_FALSE(HasFailure());
    const nlohmann::json first = RunFor(360);
    const nlohmann::json second = RunFor(360);
    ASSERT_EQ(first.value("activeScene", ""), "Car");
    EXPECT_EQ(first, second) << "frames are a fixed length, so a scripted run must not depend on the wall clock";
}

} // namespace
