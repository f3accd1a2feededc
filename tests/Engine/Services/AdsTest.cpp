/*
 * Drives banner and interstitial adverts through simulated frames and checks their state, their
 * events and what they draw. The fixture installs a null renderer that keeps the objects drawn in
 * the last frame and a scripted pointer, then initializes MobileAds. A test queues a load, steps
 * past the latency and looks at the advert. One step is 0.02 s, so the step counts are chosen to
 * fall just before or just after a configured time.
 */
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Services/Ads/BannerView.h"
#include "Engine/Services/Ads/InterstitialAd.h"
#include "Engine/Services/Ads/MobileAds.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"

#include "support/EngineTest.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Ads;

namespace {

class AdsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
        // RenderSystem takes ownership through the unique_ptr below. The raw pointer is kept only
        // to read frames back, so it must not be deleted here or used once another backend
        // replaces this one.
        renderer = new NullRenderer();
        RenderSystem::Install(std::unique_ptr<RenderBackend>(renderer));
        script = &ScriptInput();
        MobileAds::Initialize("test-app");
    }
    /// How many draws of this frame belong to `owner`.
    int Drawn(const std::string& owner) const
    {
        // One owner can appear several times in a frame, once per draw, so the result is a number
        // of draws and not a yes or no.
        const auto names = renderer->lastFrame().objects();
        return static_cast<int>(std::count(names.begin(), names.end(), owner));
    }
    void Tap(Engine::Vector2 at)
    {
        // Each change of the pointer gets its own frame, so the move, the press and the release
        // are seen one after another.
        script->MovePointer(at);
        Step();
        script->PressPointer(at);
        Step();
        script->ReleasePointer(at);
        Step();
    }
    NullRenderer* renderer = nullptr;
    ScriptedInput* script = nullptr;
};

} // namespace

TEST_F(AdsTest, BannerLoadsAfterTheLatencyAndShowsAtTheBottomUntilHiddenOrDestroyed)
{
    EXPECT_TRUE(MobileAds::initialized());
    EXPECT_EQ(MobileAds::appId(), "test-app");
    BannerView banner("banner-1", AdSize::Banner, AdPosition::Bottom);
    int loaded = 0;
    banner.OnAdLoaded().Add([&] { ++loaded; });
    banner.LoadAd(AdRequest::Builder().AddKeyword("toy").Build());
    Step(20); // 0.4 s of the 0.5 s latency
    EXPECT_FALSE(banner.isLoaded());
    EXPECT_EQ(Drawn("Banner:banner-1"), 0);
    // 26 steps make 0.52 s, just past the latency, so the load completes within these frames.
    Step(6);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(banner.isShowing());
    // Centred across the 800-pixel screen: (800 - 320) / 2 = 240, with y = 0 at the bottom edge.
    EXPECT_EQ(banner.screenRect(), (Engine::Rect{240, 0, 320, 50}));
    EXPECT_GE(Drawn("Banner:banner-1"), 2) << "frame, background and the test label";

    banner.Hide();
    Step();
    EXPECT_FALSE(banner.isShowing());
    EXPECT_EQ(Drawn("Banner:banner-1"), 0);
    banner.Show();
    runtime().ResetActiveScene("Another scene");
    Step();
    EXPECT_GE(Drawn("Banner:banner-1"), 2) << "banners outlive scenes";
    banner.Destroy();
    Step();
    EXPECT_EQ(Drawn("Banner:banner-1"), 0);
    banner.LoadAd(AdRequest());
    // 0.6 s would be enough for a live banner to load, so the unchanged count shows that the
    // request was dropped and is not merely late.
    Step(30);
    EXPECT_EQ(loaded, 1) << "a destroyed banner loads no more";
}

TEST_F(AdsTest, SmartBannersSpanTheScreenWidthAtAHeightForTheScreen)
{
    struct Case {
        int32_t width, height;
        float dpi;
        Engine::Vector2 size;
    };
    // The width is always the full screen, while the height depends on how tall the screen is. The
    // last row has 320 dpi, where sizes double as they do for the plain banner below, so its 180
    // pixels are 90 units. A dpi of 0 leaves sizes unscaled.
    for (const Case& c :
         {Case{800, 600, 0, {800, 50}}, Case{800, 300, 0, {800, 32}}, Case{1080, 2000, 320, {1080, 180}}}) {
        EXPECT_EQ(AdSize::SmartBanner.PixelSize(c.width, c.height, c.dpi), c.size) << c.width << "x" << c.height;
    }
    EXPECT_EQ(AdSize::Banner.PixelSize(800, 600, 320), Engine::Vector2(640, 100));
    BannerView smart("smart", AdSize::SmartBanner, AdPosition::Bottom);
    EXPECT_EQ(smart.screenRect(), (Engine::Rect{0, 0, 800, 50}));
}

TEST_F(AdsTest, LoadLatencyAndFailureFollowTheSettings)
{
    AdSettings settings;
    settings.loadLatency = 0;
    MobileAds::SetSettings(settings);
    InterstitialAd quick("quick");
    quick.LoadAd(AdRequest());
    EXPECT_FALSE(quick.IsLoaded()) << "even without latency, a load completes on the next frame";
    Step();
    EXPECT_TRUE(quick.IsLoaded());

    settings.failLoads = true;
    settings.failureMessage = "Network error";
    settings.loadLatency = 1;
    MobileAds::SetSettings(settings);
    BannerView banner("failing", AdSize::Banner, AdPosition::Top);
    std::vector<std::string> failures;
    banner.OnAdFailedToLoad().Add([&](const std::string& why) { failures.push_back(why); });
    banner.LoadAd(AdRequest());
    // 45 steps are 0.9 s of the 1 s latency, and the 10 after them reach 1.1 s. A failure
    // therefore waits as long as a successful load would.
    Step(45);
    EXPECT_TRUE(failures.empty());
    Step(10);
    EXPECT_EQ(failures, std::vector<std::string>{"Network error"});
    EXPECT_FALSE(banner.isLoaded());
    EXPECT_EQ(Drawn("Banner:failing"), 0);
}

TEST_F(AdsTest, FullScreenAdvertCoversTheGameUntilThePlayerClosesIt)
{
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* buttonObject = GameObject::Create("Play", canvasObject->transform());
    // The button fills the whole 800 x 600 screen, so a press that got through the advert at any
    // point would land on it.
    buttonObject->AddComponent<RectTransform>()->SetSizeDelta({800, 600});
    buttonObject->AddComponent<Image>();
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    InterstitialAd ad("full");
    int opened = 0, closed = 0;
    ad.OnAdOpening().Add([&] { ++opened; });
    ad.OnAdClosed().Add([&] { ++closed; });
    // Showing too early is not fatal: it logs a warning and leaves the advert closed, and the
    // later load and show still work.
    ad.Show();
    EXPECT_EQ(log().CountContaining(LogType::Warning, "before it has loaded"), 1);
    EXPECT_FALSE(ad.isShowing());

    ad.LoadAd(AdRequest());
    Step(30);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    EXPECT_EQ(opened, 1);
    Step();
    EXPECT_GE(Drawn("Interstitial:full"), 3);

    // A tap in the middle reaches neither the advert's close box nor the button under it.
    const Engine::Vector2 middle{400, 300};
    // Moves no pointer first; the press itself carries the position.
    script->PressPointer(middle);
    Step();
    script->ReleasePointer(middle);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ad.isShowing());

    const Engine::Rect box = InterstitialAd::CloseBox();
    const Engine::Vector2 close{box.x + box.width / 2, box.y + box.height / 2};
    script->MovePointer(close);
    Step();
    script->PressPointer(close);
    Step();
    // The advert closes on the press, before the release. The release then happens over the game's
    // button, and the count of exactly 1 at the end proves that it did not click that button.
    EXPECT_FALSE(ad.isShowing());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ad.IsLoaded()) << "an advert shows once";
    script->ReleasePointer(close);
    Step();
    EXPECT_EQ(Drawn("Interstitial:full"), 0);

    Tap(middle);
    EXPECT_EQ(clicks, 1) << "the game takes taps again";
}

TEST_F(AdsTest, HeadlessRunsCanCloseFullScreenAdvertsByThemselves)
{
    AdSettings settings;
    settings.loadLatency = 0;
    settings.autoCloseAfter = 1;
    MobileAds::SetSettings(settings);
    InterstitialAd ad("auto");
    int closed = 0;
    ad.OnAdClosed().Add([&] { ++closed; });
    ad.LoadAd(AdRequest());
    // Needed even with zero latency, because the load completes on the next frame and Show would
    // otherwise come too early.
    Step();
    ad.Show();
    // 0.9 s of the 1 s limit; the next 10 steps pass it without any input.
    Step(45);
    EXPECT_TRUE(ad.isShowing());
    Step(10);
    EXPECT_FALSE(ad.isShowing());
    EXPECT_EQ(closed, 1);
}
