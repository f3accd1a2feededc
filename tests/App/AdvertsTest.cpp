/*
 * Drives the banner and interstitial components against the engine's simulated ad service and
 * checks what is on screen and which scene is loaded next. In the first fixture a stub scene
 * loader records each requested name in loads, so a test can tell whether the scene came at once
 * or only after the advert closed. Time passes only through Step, so the number of frames run
 * before a check decides whether an advert has loaded. The second fixture keeps the real loader
 * and goes back and forth between the game's own scenes to see that banners do not pile up.
 */
#include "App/AdMobBanner.h"
#include "App/AdMobInterstitial.h"
#include "App/AdvertLog.h"
#include "App/HideAdmobBanner.h"
#include "Engine/Services/Ads/AdService.h"
#include "Engine/Services/Ads/MobileAds.h"

#include "AppTest.h"

using namespace Engine;

namespace {

class AdvertsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Ads::AdSettings settings;
        // At 0.02 s a frame, half a second is 25 frames: after a single Step an advert is still
        // loading, after Step(30) it is there.
        settings.loadLatency = 0.5f;
        Ads::MobileAds::SetSettings(settings);
        // Returning true makes the load count as done with the scene left empty, so no scene file
        // is read and the name still becomes the active scene's.
        runtime().SetSceneLoader([this](const std::string& name, Scene&) {
            loads.push_back(name);
            return true;
        });
    }
    AdMobInterstitial* Interstitial()
    {
        auto* ads = GameObject::Create("Adverts")->AddComponent<AdMobInterstitial>();
        ads->AppID = "app";
        ads->InterstitialAdUnitID = "full";
        return ads;
    }
    std::vector<std::string> loads;
};

TEST_F(AdvertsTest, TheBannerIsAStandardOneAtTheBottomThatShowsOnceLoaded)
{
    auto* banner = GameObject::Create("Banner")->AddComponent<AdMobBanner>();
    banner->AppID = "app";
    banner->BannerAdUnitID = "unit";
    Step();
    ASSERT_NE(banner->bannerView(), nullptr);
    EXPECT_EQ(Ads::MobileAds::appId(), "app");
    EXPECT_EQ(banner->bannerView()->adUnitId(), "unit");
    EXPECT_EQ(banner->bannerView()->size(), Ads::AdSize::Banner);
    EXPECT_EQ(banner->bannerView()->position(), Ads::AdPosition::Bottom);
    EXPECT_FALSE(banner->bannerView()->isShowing());
    Step(30); // 0.6 s
    EXPECT_TRUE(banner->bannerView()->isShowing());
}

TEST_F(AdvertsTest, ShowAdsBeforeTheAdvertHasLoadedGoesStraightToTheScene)
{
    AdMobInterstitial* ads = Interstitial();
    Step();
    ads->ShowAds("Menu");
    EXPECT_EQ(ads->levelToLoad, "Menu");
    Step(2); // a background load: done at the end of the next frame
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    EXPECT_EQ(runtime().activeScene().name(), "Menu");
}

TEST_F(AdvertsTest, ALoadedAdvertShowsAndItsClosingLoadsTheScene)
{
    AdMobInterstitial* ads = Interstitial();
    Step(30);
    ASSERT_TRUE(ads->interstitialAd()->IsLoaded());
    ads->ShowAds("Robot");
    EXPECT_TRUE(ads->interstitialAd()->isShowing());
    Step(10);
    EXPECT_TRUE(loads.empty()) << "the scene waits for the player to close the advert";
    // Stands in for the player. Until this call the advert stays up and loads stays empty, however
    // many frames run.
    ads->interstitialAd()->Close();
    Step(2);
    EXPECT_EQ(loads, std::vector<std::string>{"Robot"});
}

TEST_F(AdvertsTest, AFailedAdvertGoesStraightToTheScene)
{
    Ads::AdSettings settings;
    // 0.1 s is 5 frames, so by Step(30) the request has really failed and is not just still
    // pending. The settings are replaced before the component exists, so its request meets them.
    settings.loadLatency = 0.1f;
    settings.failLoads = true;
    Ads::MobileAds::SetSettings(settings);
    AdMobInterstitial* ads = Interstitial();
    Step(30);
    ASSERT_FALSE(ads->interstitialAd()->IsLoaded());
    ads->ShowAds("Menu");
    EXPECT_FALSE(ads->interstitialAd()->isShowing());
    Step(2); // the scene (and the component with it) is replaced
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
}

TEST_F(AdvertsTest, TheMenuBannerIsRequestedOnlyInTheMenuAndHidesForGood)
{
    auto* elsewhere = GameObject::Create("Banner")->AddComponent<HideAdmobBanner>();
    Step();
    // The active scene is not called Menu here, so no view is made, although the unit id has been
    // filled in.
    EXPECT_EQ(elsewhere->bannerView(), nullptr);
    EXPECT_EQ(elsewhere->BannerAdUnitID, std::string(Engine::Ads::MobileAds::kSampleBannerAdUnitId));

    runtime().ResetActiveScene("Menu");
    auto* menu = GameObject::Create("Banner")->AddComponent<HideAdmobBanner>();
    Step(40);
    ASSERT_NE(menu->bannerView(), nullptr);
    EXPECT_EQ(menu->bannerView()->size(), Ads::AdSize::SmartBanner);
    EXPECT_EQ(menu->bannerView()->position(), Ads::AdPosition::Bottom);
    EXPECT_TRUE(menu->bannerView()->isShowing());

    menu->HideAd();
    // The view must stay readable after HideAd: the component keeps returning it, hidden and
    // marked destroyed, and a second HideAd has to cope with that state.
    EXPECT_FALSE(menu->bannerView()->isShowing());
    EXPECT_TRUE(menu->bannerView()->isDestroyed());
    menu->HideAd(); // again: nothing more to do
}

} // namespace

namespace {

// Round trips between the menu and a model scene, as shipped: each scene's own banner is the
// only one on screen, and nothing the adverts leave behind accumulates.
class AdvertsInScenesTest : public AppTest {};

TEST_F(AdvertsInScenesTest, EverySceneShowsExactlyItsOwnBannerHoweverOftenItIsVisited)
{
    // Gathers the sizes of the visible banners instead of a count, so a leftover banner and a
    // banner of the wrong kind both break the comparison.
    auto showing = [] {
        std::vector<std::string> sizes;
        for (const Ads::BannerView& banner : AdvertLog::banners())
            if (banner.isShowing())
                sizes.push_back(banner.size().Describe());
        return sizes;
    };
    for (int visit = 0; visit < 40; ++visit) {
        // Even visits go to Car and odd ones to Robot, so 40 visits make 80 loads, with the menu
        // between any two model scenes.
        for (const char* scene : {"Menu", visit % 2 ? "Robot" : "Car"}) {
            ASSERT_TRUE(runtime().LoadSceneNow(scene)) << log().Dump();
            Step(40); // the banner has loaded
            const std::vector<std::string> expected{std::string(scene) == "Menu" ? "smart" : "320x50"};
            ASSERT_EQ(showing(), expected) << scene << ", visit " << visit;
        }
    }
    const Ads::AdService& service = Ads::AdService::Get();
    // After 80 loads, anything kept per visit would be far above these limits.
    EXPECT_LE(service.trackedBanners(), 1u);
    EXPECT_LE(service.trackedInterstitials(), 1u);
    EXPECT_LE(AdvertLog::banners().size(), 2u);
}

} // namespace
